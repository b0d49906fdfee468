/*
 * Reads back a pty's line speed by searching this process's open descriptors for the matching
 * master. The slave path yields the pty number, each /dev/ptmx descriptor is asked for its own,
 * and the match's termios speed becomes a plain number. A master held only by another process is
 * therefore not found.
 */
#include "tests/support/device/PtyBaudRate.h"

#include <QDir>
#include <QFileInfo>

#include <sys/ioctl.h>
#include <termios.h>

namespace TestSupport {

namespace {

int fromSpeed(speed_t speed)
{
    switch (speed) {
    case B1200: return 1200;
    case B2400: return 2400;
    case B4800: return 4800;
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    // B0 and rates outside the list give the same 0 as a failed lookup.
    default: return 0;
    }
}

} // namespace

int ptyBaudRate(const QString& slavePath)
{
    bool ok = false;
    // "/dev/pts/5" gives 5.
    const int number = QFileInfo(slavePath).fileName().toInt(&ok);
    if (!ok)
        return 0;
    // Termios requests on a master act on its slave; find this process's
    // master of that pty among its open descriptors.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : fds.entryList(QDir::Files | QDir::System)) {
        const int fd = entry.toInt(&ok);
        if (!ok || QFileInfo(fds.filePath(entry)).symLinkTarget() != QLatin1String("/dev/ptmx"))
            continue;
        unsigned int ptn = 0;
        if (::ioctl(fd, TIOCGPTN, &ptn) != 0 || int(ptn) != number)
            continue;
        termios tio{};
        if (::tcgetattr(fd, &tio) != 0)
            return 0;
        return fromSpeed(::cfgetospeed(&tio));
    }
    return 0;
}

} // namespace TestSupport
