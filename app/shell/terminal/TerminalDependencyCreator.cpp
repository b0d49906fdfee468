/*
 * Supplies the terminal's commands and the help menu that describes them. The menu takes its
 * labels from createContextMenu() and its commands from defaultCommands(), two separate lists
 * written in the same order.
 */
#include "app/shell/terminal/TerminalDependencyCreator.h"

#include "common/data/widgets/KivoContextMenu.h"

namespace Ryn {

KivoContextMenu* TerminalDependencyCreator::createContextMenu()
{
    // Keep this list in step with defaultCommands(): there are 18 entries for 17 commands, because
    // the separator has no command. Se0 is therefore at index 16 here but at index 15 there.
    const QStringList entries{
        tr("Set stand position(SetPosition)"),
        tr("Set stand speed(SetSpeed)"),
        tr("Move to base pos(FindHomePos)"),
        tr("Emergency stop(Stop)"),
        tr("Get current speed(GetSpeed)"),
        tr("Get current position(GetPosition)"),
        tr("Get current force(GetForce)"),
        tr("Get peak force(GetPeak)"),
        tr("Get peak distance(GetPeakDistance)"),
        tr("Get total travel distance(GetTravelDistance)"),
        tr("Reset total travel distance (ResetTravelDistance)"),
        tr("Turn on continous sending(StartSending)"),
        tr("Turn off continous sending(StopSending)"),
        tr("Configure params which are sent and interval(SetSendingConfig)"),
        tr("Get params that are sent and interval(GetSendingConfig)"),
        QString::fromLatin1(KivoContextMenu::kSeparator),
        tr("Stop continous sending(Se0)"),
        tr("Start continous sending(Se1)"),
    };
    return new KivoContextMenu(tr("List of commands"), nullptr, entries, defaultCommands());
}

// The commands stay outside tr(), unlike their labels, since a translated command would no longer
// be the same command.
QStringList TerminalDependencyCreator::defaultCommands()
{
    return {"SetPosition(30,30)", "SetSpeed(U,30)",     "FindHomePos()",
            "Stop()",             "GetSpeed()",         "GetPosition()",
            "GetForce()",         "GetPeak()",          "GetPeakDistance()",
            "GetTravelDistance()", "ResetTravelDistance()", "StartSending()",
            "StopSending()",      "SetSendingConfig(250, fptm)", "GetSendingConfig()",
            "Se0",                "Se1"};
}

} // namespace Ryn

#include "moc_TerminalDependencyCreator.cpp"
