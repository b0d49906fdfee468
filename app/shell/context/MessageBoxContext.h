#pragma once

#include "app/shell/messages/IMessageBoxes.h"
#include "app/shell/messages/MessageBoxManager.h"

namespace Ryn {

// The application's messages over the shared message-box handler.
class MessageBoxContext : public IMessageBoxes
{
public:
    explicit MessageBoxContext(Common::AbstractMessageBoxHandler& handler);

    Stand::IMessageBoxes& standMessages() override { return m_manager; }
    Fg::IMessageBoxes& forceGaugeMessages() override { return m_manager; }

private:
    MessageBoxManager m_manager;
};

} // namespace Ryn
