#pragma once

class QString;

namespace Common::CSV {

class ISaverErrorHandler
{
public:
    virtual ~ISaverErrorHandler() = default;
    // The file the user chose and the system's reason for the failure, where
    // the save came that far.
    virtual void onSaveError(int code, const QString& filePath, const QString& reason) = 0;
};

} // namespace Common::CSV
