/*
 * Gives the search tab's texts numbered keys.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

// The search tab's action texts and title.
class TabSearchingTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    // Each value is the zero-based position of its text in the constructor's list, so the two must
    // change together.
    enum Key {
        Connect = 0,
        Disconnect = 1,
        SearchForDevices = 2,
        StopSearching = 3,
        Settings = 4,
        ShowDetails = 5,
        DirectConnection = 6,
        Title = 7,
    };

    explicit TabSearchingTrProvider(QObject* parent = nullptr);
};
