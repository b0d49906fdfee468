#pragma once

#include "tests/support/DeviceEndpoint.h"

#include <QString>

class QSocketNotifier;

namespace TestSupport {

// A pseudo-terminal pair in raw mode. The code under test opens slavePath()
// as a serial port (never call DTR/RTS or other modem-line functions on it);
// the device side reads and writes the master through this object.
//
// The slave descriptor stays open for the pair's lifetime, so the master sees
// no hang-up while the program closes and reopens the port. unplug() closes
// the master: the program's side then fails its reads, which is how a pulled
// USB adapter looks.
class PtyPair : public DeviceEndpoint
{
    Q_OBJECT
public:
    explicit PtyPair(QObject* parent = nullptr);
    ~PtyPair() override;

    bool isValid() const { return m_master >= 0 || m_unplugged; }
    // "/dev/pts/N"
    QString slavePath() const { return m_slavePath; }

    // Queues what the terminal cannot take at once.
    bool write(const QByteArray& data) override;
    bool hasPendingOutput() const override { return !m_outgoing.isEmpty(); }
    bool hasPendingInput() const override;
    bool isConnected() const override { return m_master >= 0; }

    void unplug();

private:
    void onReadable();
    void flushOutgoing();

    int m_master = -1;
    int m_slave = -1;
    bool m_unplugged = false;
    QString m_slavePath;
    QSocketNotifier* m_notifier = nullptr;
    QSocketNotifier* m_writeNotifier = nullptr;
    QByteArray m_outgoing;
};

} // namespace TestSupport
