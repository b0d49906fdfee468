#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common {

// Names of the link states shown in the status bar.
class ConnectionTypeTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    enum Key { Disconnected = 0, Connected = 1, Listenning = 2, Connecting = 3 };

    explicit ConnectionTypeTrProvider(QObject* parent = nullptr);
};

} // namespace Common
