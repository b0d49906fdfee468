#pragma once

#include "common/shell/terminal/ITerminalDependencyCreator.h"

#include <QObject>

namespace Common {

// The terminal's built-in set, for a program that brings none: the force
// gauge's commands.
class GaugeTerminalDependencyCreator : public QObject, public ITerminalDependencyCreator
{
    Q_OBJECT
public:
    using QObject::QObject;

    KivoContextMenu* createContextMenu() override;
    QStringList defaultCommands() override;
};

} // namespace Common
