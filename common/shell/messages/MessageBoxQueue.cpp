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

void MessageBoxQueue::hold()
{
    m_showing = Showing::Held;
}

void MessageBoxQueue::release()
{
    if (m_showing == Showing::Open)
        return;
    m_showing = Showing::Open;
    if (!m_pending.isEmpty())
        emit enqueued();
}

void MessageBoxQueue::executeMessageBoxes()
{
    // Every enqueue posts a call, and an open box's modal loop delivers the
    // calls posted before it opened too. Requests that were already waiting
    // when the open box appeared are left to the drain that opened it, so
    // they come one after another in queue order instead of piling up above
    // it; only requests queued while it is open are shown on top of it.
    const int heldBack = m_heldBack;
    while (m_showing == Showing::Open && m_pending.size() > heldBack) {
        // Off the list before the box opens: a nested drain run by the box's
        // own event loop must not show it again.
        MessageBoxRequest* oldest = m_pending.takeAt(heldBack);
        const MessageBoxRequest request = std::move(*oldest);
        delete oldest;
        m_heldBack = m_pending.size();
        m_handler.show(request);
        m_heldBack = heldBack;
    }
}

} // namespace Common

#include "moc_MessageBoxQueue.cpp"
