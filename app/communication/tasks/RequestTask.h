#pragma once

#include "app/communication/tasks/IOTask.h"

namespace Ryn {

class CommunicationRequest;

// A task of one request. It never carries an ExecError: its owner, who keeps
// the request beside the task, reads the request's status.
class RequestTask : public IOTask
{
    Q_OBJECT
public:
    using IOTask::IOTask;

    void setRequest(CommunicationRequest* request);
    CommunicationRequest* request() const { return m_request; }

    void start() override;
    void cancel() override;
    void drop() override;
    void urge() override;

public slots:
    void onRequestFinished();

private:
    CommunicationRequest* m_request = nullptr;
};

} // namespace Ryn
