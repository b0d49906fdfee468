/*
 * Holds the file type names that are offered for translation.
 */
#include "common/data/files/FtTrProvider.h"

namespace Common::FileTypes {

// The order must follow FileTypes::Code: S19 (4) and Hex (5) need an entry each, though their
// names are equal.
FtTrProvider::FtTrProvider(QObject* parent)
    : TrProviderBase({QT_TR_NOOP("CSV files"), QT_TR_NOOP("JSON files"), QT_TR_NOOP("TXT files"),
                      QT_TR_NOOP("Image files"), QT_TR_NOOP("Firmware files"),
                      QT_TR_NOOP("Firmware files")},
                     parent)
{
}

} // namespace Common::FileTypes

#include "moc_FtTrProvider.cpp"
