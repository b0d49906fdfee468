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
    void setInterval(quint32 intervalMs) { m_interval = intervalMs; }
    quint32 interval() const { return m_interval; }

    void start() override;
    void cancel() override;
    // StartSending went out in the last run: the stand may stream even
    // when the run failed.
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

    quint32 m_interval = 0;
    bool m_startSent = false;
    bool m_withdrawn = false;
    Stand::GenericRequest m_intervalRequest;
    Stand::GenericRequest m_startRequest;
};

} // namespace Ryn::Communication
