/*
 * Joins the request interface to Qt signals, so code holding only this base can ask for a
 * connection and also hear how the attempt or the later drop ended.
 */
#pragma once

#include "common/communication/connection/IConnectionManager.h"

#include <QObject>
#include <QVariant>

namespace Common::Communication {

// A connection manager's outcomes; `ci` holds a ConnectionInfo.
class AbstractConnectionManager : public QObject, public IConnectionManager
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void connectingTo(QVariant ci);
    void connectedTo(QVariant ci);
    void disconnectedFrom(QVariant ci, int reason);
    void couldNotConnect(QVariant ci);
    void disconnectionFinished();
};

} // namespace Common::Communication
