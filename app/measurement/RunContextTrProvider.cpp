/*
 * Looks up the display name of a report id through tr() at each call, so a name follows the
 * translator installed at that moment.
 */
#include "app/measurement/RunContextTrProvider.h"

namespace Ryn {

RunContextTrProvider::RunContextTrProvider(QObject* parent)
    : QObject(parent)
{
}

QString RunContextTrProvider::fgValueName(int id) const
{
    switch (id) {
    case 0: return tr("Author");
    case 1: return tr("Date");
    case 2: return tr("Time");
    case 3: return tr("Title");
    case 4: return tr("Introduction");
    case 5: return tr("Summary");
    case 6: return tr("Header");
    case 7: return tr("Footer");
    case 8: return tr("Plot");
    case 9: return tr("Data");
    default: return QString();
    }
}

QString RunContextTrProvider::standValueName(int id) const
{
    switch (id) {
    case 8: return tr("Time plot");
    case 9: return tr("Distance plot");
    case 10: return tr("Data");
    // Ids 0 to 7 have the same names for both devices. 8 and 9 are taken above, since the gauge
    // names them differently; 11 gets an empty name.
    default: return id >= 0 && id < 8 ? fgValueName(id) : QString();
    }
}

} // namespace Ryn

#include "moc_RunContextTrProvider.cpp"
