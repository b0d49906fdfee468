/*
 * Turns a signal-driven link into blocking calls. waitForData is the base: readLines gathers its
 * chunks, and the send functions pair a write with one of these reads and repeat the pair up to
 * `tries` times. They work on the link and logger last set.
 */
#include "common/communication/firmware/InterfaceHandle.h"

#include "common/communication/links/CInterface.h"
#include "common/communication/log/ILogger.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>

namespace Common::Communication {

bool InterfaceHandle::isSerial() const
{
    return m_iface && m_iface->serialSettings();
}

int InterfaceHandle::baudRate() const
{
    return isSerial() ? m_iface->serialSettings()->baudRate() : 0;
}

bool InterfaceHandle::setBaudRate(int baud)
{
    if (!isSerial())
        return true;
    return m_iface->serialSettings()->setBaudRate(baud);
}

QString InterfaceHandle::description() const
{
    return m_iface ? m_iface->description() : QString();
}

bool InterfaceHandle::writeLogged(const QByteArray& data)
{
    if (!m_iface)
        return false;
    if (logs())
        m_logger->sent(m_iface->description(), QDateTime::currentDateTime(), data);
    return m_iface->write(data);
}

bool InterfaceHandle::waitForData(QByteArray& out, int ms)
{
    if (!m_iface)
        return false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool dataCame = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // The lambda refers to locals of this call, so the connection must not outlive it; with the
    // loop as context it ends with the loop at the latest.
    const auto connection = QObject::connect(m_iface, &CInterface::readyRead, &loop, [&] {
        dataCame = true;
        loop.quit();
    });
    timer.start(ms);
    loop.exec();
    QObject::disconnect(connection);
    // Data and timeout both quit the loop; only the flag tells them apart.
    if (!dataCame)
        return false;
    timer.stop();
    out = m_iface->readAll();
    if (logs())
        m_logger->received(m_iface->description(), QDateTime::currentDateTime(), out);
    return true;
}

bool InterfaceHandle::readLines(QByteArray& out, int lines, int ms)
{
    out.clear();
    int newlines = 0;
    int chunks = 0;
    QByteArray chunk;
    // Each chunk gets the full wait, so ms bounds the silence between chunks, not the whole read.
    // With lines at 0 the loop ends only by timeout: the result is false, yet `out` holds what
    // came.
    while (waitForData(chunk, ms)) {
        out += chunk;
        ++chunks;
        if (lines > 0) {
            newlines += chunk.count('\n');
            // For 2 lines the read ends at the second newline or at chunk 800, whichever comes
            // first; true can therefore come with fewer newlines.
            if (newlines >= lines || chunks >= lines * kChunksPerLine)
                return true;
        }
    }
    return false;
}

int InterfaceHandle::sendExpecting(const QByteArray& bytes, const QByteArray& expected, int lines,
                                   int ms, int tries)
{
    if (!m_iface)
        return Failed;
    bool lastReadSucceeded = false;
    for (int i = 0; i < tries; ++i) {
        // Late bytes of an earlier reply would spoil the exact comparison below.
        m_iface->discardInput();
        if (!writeLogged(bytes))
            return Failed;
        QByteArray reply;
        lastReadSucceeded = readLines(reply, lines, ms);
        if (lastReadSucceeded && reply == expected)
            return Expected;
    }
    // The last try decides: a complete but different reply gives Failed, silence gives TimedOut.
    return lastReadSucceeded ? Failed : TimedOut;
}

int InterfaceHandle::sendAndRead(const QByteArray& bytes, QByteArray* out, int lines, int ms,
                                 int tries)
{
    if (!m_iface)
        return Failed;
    QByteArray scratch;
    QByteArray& target = out ? *out : scratch;
    for (int i = 0; i < tries; ++i) {
        m_iface->discardInput();
        if (!writeLogged(bytes))
            return Failed;
        if (readLines(target, lines, ms))
            return Expected;
    }
    return TimedOut;
}

bool InterfaceHandle::sendExpectingFirstByte(const QByteArray& bytes, int tries, char expected,
                                             int waitMs)
{
    if (!m_iface)
        return false;
    for (int i = 0; i < tries; ++i) {
        // Written past the log and without discarding input first.
        m_iface->write(bytes);
        QByteArray reply;
        if (waitForData(reply, waitMs) && !reply.isEmpty() && reply.at(0) == expected)
            return true;
    }
    return false;
}

} // namespace Common::Communication
