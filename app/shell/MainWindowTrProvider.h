/*
 * Adds keys and a text list to the shared translation base.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

// Texts of the application's main window.
class MainWindowTrProvider : public Common::TrProviderBase
{
    Q_OBJECT
public:
    // The values are positions in the constructor's list, so change both together.
    enum Key { ForceStop = 0, GoToBasePosition = 1, AboutText = 2, StopKeyHint = 3 };

    explicit MainWindowTrProvider(QObject* parent = nullptr);
};
