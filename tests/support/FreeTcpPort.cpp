#include "tests/support/FreeTcpPort.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace TestSupport {

namespace {

constexpr int kLowestPort = 20000;
constexpr int kDefaultEphemeralStart = 32768;

// The first port the system hands out for port 0 and outgoing connections.
int ephemeralStart()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (!range.open(QIODevice::ReadOnly))
        return kDefaultEphemeralStart;
    bool ok = false;
    const int start = QString::fromLatin1(range.readAll()).simplified().section(' ', 0, 0).toInt(&ok);
    return ok && start > kLowestPort ? start : kDefaultEphemeralStart;
}

// Holds the lock on `port` for the rest of the process (the descriptor is
// never closed: the system drops the lock when the process ends, however it
// ends). False when another test process holds it.
bool claim(int port)
{
    const QString folder = QDir::tempPath() + QStringLiteral("/morvane-test-ports");
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/%1.lock").arg(port));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true;
}

bool listenable(int port)
{
    QTcpServer probe;
    return probe.listen(QHostAddress::Any, quint16(port));
}

} // namespace

quint16 freeTcpPort()
{
    static int next = -1;
    const int end = ephemeralStart();
    const int span = end - kLowestPort;
    // Processes start from different places so that few of them meet.
    if (next < 0)
        next = int(QCoreApplication::applicationPid() % span);
    for (int tried = 0; tried < span; ++tried) {
        const int port = kLowestPort + next;
        next = (next + 1) % span;
        if (claim(port) && listenable(port))
            return quint16(port);
    }
    qFatal("freeTcpPort: no free port between %d and %d", kLowestPort, end);
    return 0;
}

} // namespace TestSupport
