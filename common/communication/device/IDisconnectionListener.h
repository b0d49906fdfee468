#pragma once

#include <QtPlugin>

// Told when the connected device has gone, so it can drop its device state.
class IDisconnectionListener
{
public:
    virtual ~IDisconnectionListener() = default;
    virtual void onDisconnected() = 0;
};

Q_DECLARE_INTERFACE(IDisconnectionListener, "IDisconnectionListener")
