#pragma once

#include "common/shell/messages/IMessageBoxQueue.h"

#include <QList>
#include <QObject>

namespace Common {

class AbstractMessageBoxHandler;

// Shows queued requests one at a time from the event loop, in queue order,
// each after the previous one was closed. A request leaves the list before
// its box opens, so each one is shown exactly once; one queued while a box is
// open is shown on top of it by the box's own loop.
class MessageBoxQueue : public QObject, public IMessageBoxQueue
{
    Q_OBJECT
public:
    MessageBoxQueue(AbstractMessageBoxHandler& handler, QObject* parent = nullptr);
    ~MessageBoxQueue() override;

    void enqueue(const MessageBoxRequest& request) override;

    int pendingCount() const { return m_pending.size(); }
    // While the program closes, requests wait: a box opened once the window
    // went would hold the program until answered. A close called off shows
    // them; those still waiting when the program ends are dropped.
    void hold();
    void release();

signals:
    void enqueued();

public slots:
    void executeMessageBoxes();

private:
    QList<MessageBoxRequest*> m_pending;
    AbstractMessageBoxHandler& m_handler;
    // How many requests at the front of the list were waiting when the box
    // open on top opened; they wait for its drain.
    int m_heldBack = 0;
    enum class Showing { Open, Held };
    Showing m_showing = Showing::Open;
};

} // namespace Common
