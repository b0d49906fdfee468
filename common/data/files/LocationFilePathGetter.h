#pragma once

#include "common/data/files/IFilePathGetter.h"

#include <QString>

namespace Common {

// A file dialog that starts in the folder last used for the same purpose and,
// once the chosen file was saved or loaded, remembers its folder under
// "SavedFilePaths/" + key.
class LocationFilePathGetter : public IFilePathGetter
{
public:
    // The folder offered when none is remembered for a key.
    static constexpr const char* kFallbackDirectory = "C:/";
    // Every save and load of results (run CSV files, reports, SD-card files)
    // starts in one folder, the home folder before any was used.
    static constexpr const char* kResultsKey = "Results";

    // proposedName: the file name the dialog offers, in the remembered folder.
    LocationFilePathGetter(bool saveMode, const QString& key, unsigned int fileType,
                           const QString& proposedName = QString());

    QString getPath() override;
    void confirm() override;

    QString lastDirectory() const;
    void storeDirectory(const QString& directory) const;
    // The same for a purpose key, for dialogs of their own.
    static QString lastDirectory(const QString& key);
    static void storeDirectory(const QString& key, const QString& directory);

private:
    bool m_saveMode;
    QString m_key;
    unsigned int m_fileType;
    QString m_proposedName;
    QString m_chosen;
};

} // namespace Common
