#pragma once

class QString;

namespace Common {

class IMessageBoxesFileOperation
{
public:
    virtual ~IMessageBoxesFileOperation() = default;
    // The file could not be opened, and the system's cause.
    virtual void showFileOpenError(const QString& filePath, const QString& reason) = 0;
    // The file could not be written in full: it stays as it was.
    virtual void showFileSaveError(const QString& filePath, const QString& reason) = 0;
    // The settings file cannot be read (no regular file, no permission): the
    // program runs on its defaults.
    virtual void showSettingsNotUsable(const QString& filePath, const QString& reason) = 0;
};

} // namespace Common
