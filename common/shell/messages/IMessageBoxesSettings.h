#pragma once

class QString;

namespace Common {

class IMessageBoxesSettings
{
public:
    virtual ~IMessageBoxesSettings() = default;
    // The settings could not be written to the file, and why: changes to them
    // last only until the program closes.
    virtual void showSettingsNotSaved(const QString& filePath, const QString& reason) = 0;
};

} // namespace Common
