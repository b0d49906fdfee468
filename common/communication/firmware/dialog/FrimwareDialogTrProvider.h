#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common {

// The firmware dialog's window titles; keys 0 and 1 carry the device name as %1.
class FrimwareDialogTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    enum Key { UploadToDevice = 0, OfflineUploadToDevice = 1, Upload = 2, OfflineUpload = 3 };

    explicit FrimwareDialogTrProvider(QObject* parent = nullptr);

    QString translate(int key) const override;
};

} // namespace Common
