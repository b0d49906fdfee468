/*
 * Scans a subnet for an unused address, one candidate after another. start works out the range,
 * probeCandidate asks the prober, and onVerdict either ends the scan or moves to the next address
 * and probes again. Address and mask must stay unchanged during a scan, because onVerdict works
 * out the end of the range from them again.
 */
#include "common/modules/FreeIpChecker.h"

#include "common/modules/PingProber.h"

#include <QTimer>

namespace Common::Communication {

FreeIpChecker::FreeIpChecker(QObject* parent)
    : QObject(parent)
    , m_ownProber(std::make_unique<PingProber>())
    , m_prober(*m_ownProber)
    , m_alive(std::make_shared<FreeIpChecker*>(this))
{
}

FreeIpChecker::FreeIpChecker(IAddressProber& prober, QObject* parent)
    : QObject(parent)
    , m_prober(prober)
    , m_alive(std::make_shared<FreeIpChecker*>(this))
{
}

FreeIpChecker::~FreeIpChecker()
{
    *m_alive = nullptr;
}

bool FreeIpChecker::start()
{
    if (m_running)
        return false;
    m_running = true;
    const quint32 network = m_address & m_netmask;
    const quint32 broadcast = network | ~m_netmask;
    m_candidate = network + 2;
    // A null mask is no subnet, and /31 and /32 have no address beyond the
    // network + 1: nothing inside the subnet to propose.
    if (m_netmask == 0 || broadcast < 2 || m_candidate >= broadcast || m_candidate < network) {
        // Posted to the event loop, so finished can't arrive before start has returned.
        QTimer::singleShot(0, this, [this] { end(false, 0); });
        return true;
    }
    probeCandidate();
    return true;
}

void FreeIpChecker::probeCandidate()
{
    std::weak_ptr<FreeIpChecker*> alive = m_alive;
    m_prober.probe(m_candidate, [alive](IAddressProber::Verdict verdict) {
        const std::shared_ptr<FreeIpChecker*> checker = alive.lock();
        if (checker && *checker)
            (*checker)->onVerdict(verdict);
    });
}

void FreeIpChecker::onVerdict(IAddressProber::Verdict verdict)
{
    if (!m_running)
        return;
    switch (verdict) {
    case IAddressProber::Verdict::Free: end(true, m_candidate); return;
    case IAddressProber::Verdict::Failed: end(false, 0); return;
    case IAddressProber::Verdict::InUse: break;
    }
    const quint32 broadcast = (m_address & m_netmask) | ~m_netmask;
    ++m_candidate;
    // In a /24 subnet this ends the scan at .254, so .253 is the last address probed.
    if (m_candidate >= broadcast - 1) {
        end(false, 0);
        return;
    }
    probeCandidate();
}

void FreeIpChecker::end(bool success, quint32 ip)
{
    // Cleared before the signal, so a slot may call start again at once.
    m_running = false;
    emit finished(success, ip);
}

} // namespace Common::Communication

#include "moc_FreeIpChecker.cpp"
