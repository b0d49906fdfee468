#include "common/shell/messages/MessageBoxQueue.h"

#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/MessageBoxRequest.h"

namespace Common {

MessageBoxQueue::MessageBoxQueue(AbstractMessageBoxHandler& handler, QObject* parent)
    : QObject(parent)
    , m_handler(handler)
{
    connect(this, &MessageBoxQueue::enqueued, this, &MessageBoxQueue::executeMessageBoxes,
            Qt::QueuedConnection);
}

MessageBoxQueue::~MessageBoxQueue()
{
    qDeleteAll(m_pending);
}

void MessageBoxQueue::enqueue(const MessageBoxRequest& request)
{
    m_pending.append(new MessageBoxRequest(request));
    emit enqueued();
}

void MessageBoxQueue::executeMessageBoxes()
{
    while (!m_pending.isEmpty()) {
        // Off the list before the box opens: a nested drain run by the box's
        // own event loop must not show it again.
        MessageBoxRequest* oldest = m_pending.takeFirst();
        const MessageBoxRequest request = std::move(*oldest);
        delete oldest;
        m_handler.show(request);
    }
}

} // namespace Common
