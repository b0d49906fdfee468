#pragma once

#include <QStringList>

class KivoContextMenu;

namespace Common {

// What an application gives its terminal: the help menu of ready-made
// commands and the rows a first start shows.
class ITerminalDependencyCreator
{
public:
    virtual ~ITerminalDependencyCreator() = default;
    // A new menu without parent.
    virtual KivoContextMenu* createContextMenu() = 0;
    virtual QStringList defaultCommands() = 0;
};

} // namespace Common
