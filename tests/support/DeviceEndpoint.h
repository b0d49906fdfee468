#pragma once

#include <QByteArray>
#include <QObject>

namespace TestSupport {

// The device's end of a simulated link: what a real instrument would see on
// its wire. The code under test sits on the other end (a serial link on the
// pseudo-terminal, a TCP link to the loopback peer).
class DeviceEndpoint : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when every byte was handed to the link.
    virtual bool write(const QByteArray& data) = 0;
    // The program's side can currently reach the device.
    virtual bool isConnected() const = 0;
    // Bytes accepted by write() but not yet handed to the link.
    virtual bool hasPendingOutput() const { return false; }
    // Bytes from the program that reached the device and wait to be read.
    virtual bool hasPendingInput() const { return false; }

signals:
    void bytesReceived(const QByteArray& data);
};

} // namespace TestSupport
