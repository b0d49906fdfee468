#pragma once

namespace Common::Communication {

// One prepared request that can be sent again and again.
class IUniversalRequester
{
public:
    virtual ~IUniversalRequester() = default;

    // True when the device layer accepted the request.
    virtual bool send() = 0;
    // The command id whose completion answers the request.
    virtual int commandId() const = 0;
};

} // namespace Common::Communication
