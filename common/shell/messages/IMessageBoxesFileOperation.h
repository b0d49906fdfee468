#pragma once

class QString;

namespace Common {

class IMessageBoxesFileOperation
{
public:
    virtual ~IMessageBoxesFileOperation() = default;
    virtual void showFileOpenError() = 0;
    // The settings file is no regular file: the program runs on its defaults.
    virtual void showSettingsNotUsable(const QString& filePath) = 0;
};

} // namespace Common
