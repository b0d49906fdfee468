/*
 * Hands the dialog's status texts to the base in the order of the Key enum: the entry at position
 * 6, "No files found.", belongs to NoFiles. QT_TR_NOOP only marks a literal for translation, so
 * the list holds the source texts.
 */
#include "app/measurement/gauge/sd/SdTrProvider.h"

namespace Ryn::Fg::Sd {

SdTrProvider::SdTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("Reading file list..."), QT_TR_NOOP("Reading file data..."),
                      QT_TR_NOOP("Reading file list failed!"),
                      QT_TR_NOOP("Reading file data failed!"),
                      QT_TR_NOOP("Reading file list finished."),
                      QT_TR_NOOP("Reading file data finished."), QT_TR_NOOP("No files found."),
                      QT_TR_NOOP("Reading file data cancelled."),
                      QT_TR_NOOP("Cancelling: the gauge is still sending the rest of the file..."),
                      QT_TR_NOOP("The force gauge is not connected.")},
                     parent)
{
}

} // namespace Ryn::Fg::Sd

#include "moc_SdTrProvider.cpp"
