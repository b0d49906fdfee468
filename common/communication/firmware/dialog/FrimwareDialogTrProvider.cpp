/*
 * Builds four window titles from two translated texts. The device titles have no entry in the
 * table, so translators see only the plain ones.
 */
#include "common/communication/firmware/dialog/FrimwareDialogTrProvider.h"

namespace Common {

FrimwareDialogTrProvider::FrimwareDialogTrProvider(QObject* parent)
    : TrProviderBase(QHash<int, const char*>{{Upload, QT_TR_NOOP("Firmware upload")},
                                             {OfflineUpload, QT_TR_NOOP("Offline firmware upload")}},
                     parent)
{
}

QString FrimwareDialogTrProvider::translate(int key) const
{
    switch (key) {
    case UploadToDevice:
        // Looks up the plain title under its own key; the caller fills %1, as in "Firmware upload
        // - %1".
        return TrProviderBase::translate(Upload) + QStringLiteral(" - %1");
    case OfflineUploadToDevice:
        return TrProviderBase::translate(OfflineUpload) + QStringLiteral(" - %1");
    default:
        return TrProviderBase::translate(key);
    }
}

} // namespace Common

#include "moc_FrimwareDialogTrProvider.cpp"
