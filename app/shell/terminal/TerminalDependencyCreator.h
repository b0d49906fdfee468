#pragma once

#include "common/shell/terminal/ITerminalDependencyCreator.h"

#include <QObject>

namespace Ryn {

// The application's terminal rows and help menu: the stand's commands and
// the gauge's two sending switches.
class TerminalDependencyCreator : public QObject, public Common::ITerminalDependencyCreator
{
    Q_OBJECT
public:
    using QObject::QObject;

    KivoContextMenu* createContextMenu() override;
    QStringList defaultCommands() override;
};

} // namespace Ryn
