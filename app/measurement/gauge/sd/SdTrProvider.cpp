#include "app/measurement/gauge/sd/SdTrProvider.h"

namespace Ryn::Fg::Sd {

SdTrProvider::SdTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Reading file list..."), QT_TR_NOOP("Reading file data..."),
                      QT_TR_NOOP("Reading file list failed!"),
                      QT_TR_NOOP("Reading file data failed!"),
                      QT_TR_NOOP("Reading file list finished."),
                      QT_TR_NOOP("Reading file data finished."), QT_TR_NOOP("No files found.")},
                     parent)
{
}

} // namespace Ryn::Fg::Sd

#include "moc_SdTrProvider.cpp"
