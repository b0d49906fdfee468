/*
 * Names the terminal page's texts by number; each Key value is the position of its text in the
 * constructor's list, so both must change together.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

// The terminal tab's action texts and title.
class TabTerminalTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    enum Key {
        AutoCheck = 0,
        FormatCrLf = 1,
        ResetCommands = 2,
        FilterMessages = 3,
        HideShowColumns = 4,
        SaveMessages = 5,
        SaveRaw = 6,
        ClearLogs = 7,
        Title = 8,
    };

    explicit TabTerminalTrProvider(QObject* parent = nullptr);
};
