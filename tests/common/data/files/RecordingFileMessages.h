#pragma once

#include "common/shell/messages/IMessageBoxesFileOperation.h"
#include "common/shell/messages/IMessageBoxesJson.h"

#include <QStringList>

// Records the file messages that would be shown.
class RecordingFileMessages : public Common::IMessageBoxesFileOperation,
                              public Common::IMessageBoxesJson
{
public:
    void showFileOpenError() override { ++openErrors; }
    void showFileSaveError(const QString& filePath, const QString& reason) override
    {
        saveErrors.append(filePath + QStringLiteral(": ") + reason);
    }
    void showSettingsNotUsable(const QString& filePath) override { unusableSettings.append(filePath); }
    void showJsonParseError(const QString& parserError) override
    {
        parseErrors.append(parserError);
    }

    void showJsonFileNotUsable(const QString& filePath, const QString& reason) override
    {
        unusableFiles.append(filePath + QStringLiteral(": ") + reason);
    }

    int openErrors = 0;
    // "<path>: <reason>" of each file that could not be saved.
    QStringList saveErrors;
    QStringList unusableSettings;
    QStringList parseErrors;
    // "<path>: <reason>" of each file whose content could not be used.
    QStringList unusableFiles;
};
