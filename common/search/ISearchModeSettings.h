#pragma once

namespace Common::Communication {

// Which parts of a search run: the network modules, the serial ports.
class ISearchModeSettings
{
public:
    virtual ~ISearchModeSettings() = default;

    virtual bool network() const = 0;
    virtual bool serial() const = 0;
};

} // namespace Common::Communication
