/*
 * Hands the base class seven texts in the order of the Key numbers; the first six are also the
 * table's column numbers.
 */
#include "common/search/tab/SearchTableTrProvider.h"

namespace Common {

SearchTableTrProvider::SearchTableTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("State"), QT_TR_NOOP("Interface"), QT_TR_NOOP("Model"),
                      QT_TR_NOOP("S/N"), QT_TR_NOOP("Prod date"), QT_TR_NOOP("Firmware"),
                      QT_TR_NOOP("Not reachable!")},
                     parent)
{
}

} // namespace Common

#include "moc_SearchTableTrProvider.cpp"
