#pragma once

#include "common/shell/messages/IMessageBoxesFileOperation.h"
#include "common/shell/messages/IMessageBoxesJson.h"

#include <QStringList>

// Records the file messages that would be shown.
class RecordingFileMessages : public Common::IMessageBoxesFileOperation,
                              public Common::IMessageBoxesJson
{
public:
    void showFileOpenError(const QString& filePath, const QString& reason) override
    {
        ++openErrors;
        openFailures.append(filePath + QStringLiteral(": ") + reason);
    }
    void showFileSaveError(const QString& filePath, const QString& reason) override
    {
        saveErrors.append(filePath + QStringLiteral(": ") + reason);
    }
    void showSettingsNotUsable(const QString& filePath, const QString& reason) override
    {
        unusableSettings.append(filePath);
        settingsReasons.append(reason);
    }
    void showJsonParseError(const QString& filePath, const QString& parserError, int line,
                            int column) override
    {
        parseErrors.append(parserError);
        parsePlaces.append(QStringLiteral("%1:%2:%3").arg(filePath).arg(line).arg(column));
    }

    void showJsonFileNotUsable(const QString& filePath, const QString& reason) override
    {
        unusableFiles.append(filePath + QStringLiteral(": ") + reason);
    }

    int openErrors = 0;
    // "<path>: <reason>" of each file that could not be opened.
    QStringList openFailures;
    // "<path>: <reason>" of each file that could not be saved.
    QStringList saveErrors;
    QStringList unusableSettings;
    QStringList settingsReasons;
    QStringList parseErrors;
    // "<path>:<line>:<column>" of each parse error.
    QStringList parsePlaces;
    // "<path>: <reason>" of each file whose content could not be used.
    QStringList unusableFiles;
};
