#pragma once

#include "common/data/files/IFilePathGetter.h"

#include <QString>

namespace Common {

// A file dialog that starts in the folder last used for the same purpose and
// remembers the folder of the chosen file under "SavedFilePaths/" + key.
class LocationFilePathGetter : public IFilePathGetter
{
public:
    // The folder offered when none is remembered for a key.
    static constexpr const char* kFallbackDirectory = "C:/";

    LocationFilePathGetter(bool saveMode, const QString& key, unsigned int fileType);

    QString getPath() override;

    QString lastDirectory() const;
    void storeDirectory(const QString& directory) const;

private:
    bool m_saveMode;
    QString m_key;
    unsigned int m_fileType;
};

} // namespace Common
