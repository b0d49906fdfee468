#pragma once

class QString;

namespace Common {

class IMessageBoxesFileOperation
{
public:
    virtual ~IMessageBoxesFileOperation() = default;
    virtual void showFileOpenError() = 0;
    // The file could not be written in full: it stays as it was.
    virtual void showFileSaveError(const QString& filePath, const QString& reason) = 0;
    // The settings file is no regular file: the program runs on its defaults.
    virtual void showSettingsNotUsable(const QString& filePath) = 0;
};

} // namespace Common
