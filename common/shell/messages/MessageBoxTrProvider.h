/*
 * Numbers the texts of the shared library's message boxes, so that code names a text by key and
 * the inherited provider finds its wording.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common {

class MessageBoxTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    // Yes and No are not messages: MultiMessageBoxHandler puts them on the two buttons of a
    // question. A key's name says nothing of the placeholders its text holds; the method that
    // shows it must supply matching arguments.
    enum Key {
        NothingToSave = 0,
        ClearData = 1,
        Yes = 2,
        No = 3,
        ClearLogs = 4,
        RestoreDefaultCommands = 5,
        CommandNotSent = 6,
        NoBaudRate = 7,
        NoSearchMode = 8,
        SearchWhileConnected = 9,
        FirmwareUpdated = 10,
        FirmwareUpdateFailed = 11,
        UploadFirmware = 12,
        InvalidFile = 13,
        FileOpenError = 14,
        JsonParseError = 15,
        ExportNotStarted = 16,
        ExportStarted = 17,
        ExportEnded = 18,
        CannotEncode = 19,
        UnsavedWorkspace = 20,
        UnsavedResults = 21,
        JsonFileNotUsable = 22,
        SettingsNotUsable = 23,
        SwitchWhileConnected = 24,
        FileSaveError = 25,
        JsonErrorPlace = 26,
        SettingsNotSaved = 27,
    };

    explicit MessageBoxTrProvider(QObject* parent = nullptr);
};

} // namespace Common
