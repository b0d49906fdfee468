/*
 * Gives a simulated device the master side of a pseudo-terminal whose slave side is opened by
 * path. A read notifier passes input on as bytesReceived; output collects in m_outgoing, which
 * flushOutgoing() drains, called from write() or by the write notifier. After unplug() neither
 * direction works again.
 */
#include "tests/support/PtyPair.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace TestSupport {

PtyPair::PtyPair(QObject* parent) : DeviceEndpoint(parent)
{
    char name[256] = {};
    if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0) {
        m_master = m_slave = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);

    // Raw mode turns off echo and line editing, so binary bytes pass unchanged in both directions.
    termios tio{};
    if (::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyPair::onReadable);
    m_writeNotifier = new QSocketNotifier(m_master, QSocketNotifier::Write, this);
    // An idle master is nearly always writable, so this notifier would fire constantly if it were
    // enabled with nothing queued.
    m_writeNotifier->setEnabled(false);
    connect(m_writeNotifier, &QSocketNotifier::activated, this, &PtyPair::flushOutgoing);
}

PtyPair::~PtyPair()
{
    unplug();
    if (m_slave >= 0)
        ::close(m_slave);
}

bool PtyPair::write(const QByteArray& data)
{
    if (m_master < 0)
        return false;
    // The terminal buffers only a few KiB: what does not fit waits until the
    // program's side has read, without blocking its event loop.
    m_outgoing += data;
    flushOutgoing();
    return true;
}

void PtyPair::flushOutgoing()
{
    while (!m_outgoing.isEmpty() && m_master >= 0) {
        const ssize_t n = ::write(m_master, m_outgoing.constData(), size_t(m_outgoing.size()));
        if (n > 0) {
            // A short write keeps the rest in order: with 5000 bytes queued and 4000 taken, 1000
            // stay for the next attempt.
            m_outgoing.remove(0, int(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            break;
        }
    }
    if (m_writeNotifier)
        m_writeNotifier->setEnabled(!m_outgoing.isEmpty());
}

void PtyPair::unplug()
{
    if (m_master < 0)
        return;
    // The notifiers must go before the descriptor closes, or they would watch a number the system
    // may reuse.
    delete m_notifier;
    m_notifier = nullptr;
    delete m_writeNotifier;
    m_writeNotifier = nullptr;
    m_outgoing.clear();
    ::close(m_master);
    m_master = -1;
    m_unplugged = true;
}

bool PtyPair::hasPendingInput() const
{
    int pending = 0;
    return m_master >= 0 && ::ioctl(m_master, FIONREAD, &pending) == 0 && pending > 0;
}

void PtyPair::onReadable()
{
    QByteArray data;
    char buf[4096];
    // Reads until the non-blocking master has nothing left, so one signal can carry several
    // buffers' worth of bytes.
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n > 0) {
            data.append(buf, int(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            m_notifier->setEnabled(false); // the program's side is gone for good
        break;
    }
    if (!data.isEmpty())
        emit bytesReceived(data);
}

} // namespace TestSupport
