#pragma once

#include "common/modules/IAddressProber.h"

#include <QObject>

#include <memory>

namespace Common::Communication {

// Finds the first address of a subnet that does not answer a ping, trying
// network + 2 upwards to the broadcast address - 2, one probe at a time.
class FreeIpChecker : public QObject
{
    Q_OBJECT

public:
    // Probes with the system's "ping".
    explicit FreeIpChecker(QObject* parent = nullptr);
    FreeIpChecker(IAddressProber& prober, QObject* parent = nullptr);
    ~FreeIpChecker() override;

    void setAddress(quint32 address) { m_address = address; }
    void setNetmask(quint32 netmask) { m_netmask = netmask; }

    // False while a scan runs.
    bool start();
    bool isRunning() const { return m_running; }

signals:
    // Once per scan: true with a free address, or false with 0.
    void finished(bool success, quint32 ip);

private:
    void probeCandidate();
    void onVerdict(IAddressProber::Verdict verdict);
    void end(bool success, quint32 ip);

    quint32 m_address = 0;
    quint32 m_netmask = 0;
    quint32 m_candidate = 0;
    bool m_running = false;
    std::unique_ptr<IAddressProber> m_ownProber;
    IAddressProber& m_prober;
    // Cleared on destruction, so a probe that ends later reaches nothing.
    std::shared_ptr<FreeIpChecker*> m_alive;
};

} // namespace Common::Communication
