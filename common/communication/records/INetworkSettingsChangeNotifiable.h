#pragma once

namespace Common::Communication {

// Told around a network module's settings change, whatever its result.
class INetworkSettingsChangeNotifiable
{
public:
    virtual ~INetworkSettingsChangeNotifiable() = default;
    virtual void settingsChangeStarted() = 0;
    virtual void settingsChangeFinished() = 0;
};

} // namespace Common::Communication
