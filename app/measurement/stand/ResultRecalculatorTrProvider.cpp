#include "app/measurement/stand/ResultRecalculatorTrProvider.h"

namespace Ryn::Stand {

ResultRecalculatorTrProvider::ResultRecalculatorTrProvider(QObject* parent)
    : TrProviderBase(
        {QT_TR_NOOP("Arrived result has time value smaller than initial captured.\nTime got: %1 ms\nInitial time: %2 ms"),
         QT_TR_NOOP("Arrived result has distance value smaller than initial captured."),
         QT_TR_NOOP("Arrived result has time value which suggests that it happened during pause."),
         QT_TR_NOOP("Results left out: %1")},
        parent)
{
}

} // namespace Ryn::Stand

#include "moc_ResultRecalculatorTrProvider.cpp"
