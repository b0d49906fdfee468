#pragma once

#include "common/communication/device/IDisconnectionListener.h"

#include <QList>

namespace Ryn {

// Passes a device's disconnection on to every listener, in the order they were
// added. Listeners are borrowed and stay for the program's life.
class DisconnectionDispatcher : public IDisconnectionListener
{
public:
    void addListener(IDisconnectionListener* listener);
    void onDisconnected() override;

private:
    QList<IDisconnectionListener*> m_listeners;
};

} // namespace Ryn
