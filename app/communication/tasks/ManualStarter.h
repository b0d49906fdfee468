#pragma once

#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/IOTask.h"

namespace Ryn::Communication {

// Enters manual mode: the sending interval (results not in real time),
// then StartSending.
class ManualStarter : public IOTask
{
    Q_OBJECT
public:
    explicit ManualStarter(QObject* parent = nullptr);

    void setDevice(QObject* device);
    // A new start, with the interval it sets: nothing written for it yet,
    // nothing withdrawn. Before it is queued: a start that ended otherwise
    // than withdrawn (a stop dropped it, a refusal, a lost link) leaves no
    // mark on the next.
    void renew(quint32 intervalMs)
    {
        m_interval = intervalMs;
        m_startSent = false;
        m_withdrawn = false;
    }
    quint32 interval() const { return m_interval; }

    void start() override;
    void cancel() override;
    // StartSending went out in the last run: the stand may stream even
    // when the run failed. Read as its end is told.
    bool startSent() const { return m_startSent; }
    // The stream is no longer wanted: a StartSending() not yet written never
    // is, and the run ends dropped (queued, it ends as it starts).
    void withdraw() { m_withdrawn = true; }

public slots:
    void setIntervalFinished();
    void startSendingFinished();

private:
    // Ends a withdrawn run; false when the stream is still wanted.
    bool endWithdrawn();
    // Every end: a withdrawal ends with the run it was for.
    void end(bool success, const QVariant& error);

    quint32 m_interval = 0;
    bool m_startSent = false;
    bool m_withdrawn = false;
    Stand::GenericRequest m_intervalRequest;
    Stand::GenericRequest m_startRequest;
};

} // namespace Ryn::Communication
