#pragma once

#include "common/communication/engine/AbstractConnectionDeviceInfoGetter.h"
#include "common/communication/engine/IUniversalRequester.h"

#include <QVariant>

#include <memory>

namespace Common::Communication {

// Reads the identification with one request and completes on that request's
// command id; other commands finishing meanwhile are not its reply.
class SingleRequestConnectionDeviceInfoGetter : public AbstractConnectionDeviceInfoGetter
{
    Q_OBJECT
public:
    using AbstractConnectionDeviceInfoGetter::AbstractConnectionDeviceInfoGetter;

    // Takes ownership; the previous request object is destroyed.
    void setCommand(IUniversalRequester* request);

    bool start() override;
    // The connection is gone: a read under way will not be answered.
    void cancel() { m_pending = false; }
    DeviceInfo deviceInfo() const override { return m_info; }

public slots:
    void onCommandFinished(int result, int commandId, QVariant resp);

private:
    std::unique_ptr<IUniversalRequester> m_request;
    bool m_pending = false;
    int m_pendingId = 0;
    DeviceInfo m_info;
};

} // namespace Common::Communication
