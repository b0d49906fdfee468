#pragma once

#include "common/communication/records/DevNetworkInterface.h"

#include <QObject>

#include <optional>

namespace Common::Communication {

class CInterface;

// A device connection as the rest of the program sees it.
// connectionStateChanged(state, reason): (1, 0) connected; (2, 1) did not
// connect; (2, 2) dropped after a failure or used up by a firmware upload;
// (2, 3) dropped for another cause.
class AbstractTarget : public QObject
{
    Q_OBJECT
public:
    enum State : int {
        Connected = 1,
        NotConnected = 2,
    };
    enum Reason : int {
        NoReason = 0,
        ConnectFailed = 1,
        DroppedOnFailure = 2,
        DroppedOtherwise = 3,
    };

    using QObject::QObject;

    virtual void dropLink() = 0;
    virtual void attachInterface(CInterface* link) = 0;
    virtual void setNetworkInterface(const std::optional<DevNetworkInterface>& module) = 0;

signals:
    void connectionStateChanged(int state, int reason);
};

} // namespace Common::Communication
