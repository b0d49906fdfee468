/*
 * Provides the force gauge's ready-made commands, as a context menu and as the default list for
 * the terminal's rows. The menu pairs translated labels with the command texts.
 */
#include "common/shell/terminal/GaugeTerminalDependencyCreator.h"

#include "common/data/widgets/KivoContextMenu.h"

namespace Common {

KivoContextMenu* GaugeTerminalDependencyCreator::createContextMenu()
{
    const QStringList entries{
        tr("Tare (ST)"),
        tr("Stable result (SI)"),
        tr("Zero (SZ)"),
        tr("Result (Sx1)"),
        tr("Current prinout (Sx2)"),
        tr("??? Sx3"),
        tr("Minimum threshhold (SL.)"),
        tr("Maximum threshhold (SH.)"),
        tr("Zero threshhold (SM.)"),
        tr("Show on device screen (SN..____)"),
        tr("Echo (SJ)"),
        tr("Identification data (SW9)"),
    };
    // Paired with the labels by position, 12 of each: the seventh label, for the minimum, goes
    // with SL09. Add or remove in both lists together.
    const QStringList values{"ST",  "SI",    "SZ",          "Sx1", "Sx2", "Sx3",
                             "SL09", "SH99", "SM0.9", "SN09EXAMPLE", "SJ", "SW9"};
    return new KivoContextMenu(tr("Context menu"), nullptr, entries, values);
}

QStringList GaugeTerminalDependencyCreator::defaultCommands()
{
    return {"ST", "SI", "SZ", "Sx1", "Sx2", "Sx3", "SL9", "SH99", "SM0.9", "SN09EXAMPLE_TEXT",
            "SJ", "SW9"};
}

} // namespace Common

#include "moc_GaugeTerminalDependencyCreator.cpp"
