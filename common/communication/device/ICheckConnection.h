#pragma once

#include <QtPlugin>

namespace Common::Communication {

// Switches a device's echo keep-alive check.
class ICheckConnection
{
public:
    virtual ~ICheckConnection() = default;
    virtual void setConnectionCheck(bool on) = 0;
};

} // namespace Common::Communication

Q_DECLARE_INTERFACE(Common::Communication::ICheckConnection,
                    "Common.Communication.ICheckConnection")
