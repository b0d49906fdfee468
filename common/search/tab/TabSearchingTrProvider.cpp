/*
 * Passes the base class the search tab's source texts in the order of the header's Key values:
 * position 3 holds "Stop searching", matching StopSearching = 3.
 */
#include "common/search/tab/TabSearchingTrProvider.h"

TabSearchingTrProvider::TabSearchingTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Connect"), QT_TR_NOOP("Disconnect"),
                      QT_TR_NOOP("Search for devices"), QT_TR_NOOP("Stop searching"),
                      QT_TR_NOOP("Settings"), QT_TR_NOOP("Show details"),
                      QT_TR_NOOP("Direct connection"), QT_TR_NOOP("Tab searching")},
                     parent)
{
}

#include "moc_TabSearchingTrProvider.cpp"
