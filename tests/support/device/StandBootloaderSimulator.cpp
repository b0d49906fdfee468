/*
 * Plays the receiving side of a block transfer, driven by bytes from the endpoint and by a timer.
 * startUpdate() ends the answering of command lines and begins the requests; onBytes() then stops
 * the requests, cuts the buffered bytes into frames and replies as scripted, or with 0x06. The
 * frame index ties these together: it picks the script entry and is what frameReceived() reports.
 */
#include "tests/support/device/StandBootloaderSimulator.h"

#include "tests/support/device/PtyBaudRate.h"

#include <QTimer>

namespace TestSupport {

namespace {

constexpr char kBlockStart = 0x02;
constexpr char kEndOfFile = 0x04;
constexpr char kAck = 0x06;

} // namespace

StandBootloaderSimulator::StandBootloaderSimulator(DeviceEndpoint& endpoint,
                                                   const QString& ptySlavePath, QObject* parent)
    : QObject(parent), m_endpoint(endpoint), m_slavePath(ptySlavePath), m_requestTimer(new QTimer(this))
{
    connect(&endpoint, &DeviceEndpoint::bytesReceived, this, &StandBootloaderSimulator::onBytes);
    connect(m_requestTimer, &QTimer::timeout, this, &StandBootloaderSimulator::sendStartRequest);
}

void StandBootloaderSimulator::startUpdate(int delayMs, int intervalMs)
{
    m_updateStarted = true;
    m_requestTimer->setInterval(intervalMs);
    QTimer::singleShot(delayMs, this, [this] {
        // Input that came during the delay shows the transfer has begun, so neither the first
        // request nor the timer starts.
        if (!m_frames.isEmpty() || !m_buffer.isEmpty())
            return;
        sendStartRequest();
        m_requestTimer->start();
    });
}

void StandBootloaderSimulator::replyToFrame(int index, char reply, int times, int delayMs)
{
    m_script.insert(index, {reply, times, delayMs});
}

void StandBootloaderSimulator::sendStartRequest()
{
    // The stand stops asking once the header reaches it, not once this
    // process gets round to reading it.
    if (m_endpoint.hasPendingInput()) {
        m_requestTimer->stop();
        return;
    }
    ++m_requestsSent;
    m_endpoint.write("C");
}

void StandBootloaderSimulator::onBytes(const QByteArray& data)
{
    m_allBytes += data;
    if (m_answersCommands && !m_updateStarted) {
        m_commandLine += data;
        // One read may hold several lines or part of one: "A\r\nB\r\nC" gets two answers and
        // leaves "C" for the next read.
        for (int end = m_commandLine.indexOf("\r\n"); end >= 0; end = m_commandLine.indexOf("\r\n")) {
            m_commandLine.remove(0, end + 2);
            m_endpoint.write("OK\r\n");
        }
        return;
    }
    m_requestTimer->stop();
    m_buffer += data;
    for (;;) {
        if (m_buffer.isEmpty())
            return;
        int size = 0;
        if (m_buffer.at(0) == kBlockStart)
            size = kFrameSize;
        else if (m_buffer.at(0) == kEndOfFile)
            size = 1;
        else
            size = 1; // a stray byte: taken alone, so the next frame still lines up
        // Keeps a partial block until the rest arrives: 1000 bytes wait for 29 more.
        if (m_buffer.size() < size)
            return;
        const QByteArray frame = m_buffer.left(size);
        m_buffer.remove(0, size);
        if (m_frames.isEmpty() && !m_slavePath.isEmpty())
            m_baudAtFirstFrame = ptyBaudRate(m_slavePath);
        // The frame before again is that frame resent, refused or answered
        // later than the uploader waited: it keeps its index, and its script.
        const bool resent = !m_frames.isEmpty() && frame == m_frames.last();
        // The first frame takes index 0 and raises the counter to 1, its resend gets 1 - 1 = 0,
        // and the next new frame gets 1.
        const int index = resent ? m_distinctFrames - 1 : m_distinctFrames++;
        m_frames.append(frame);
        emit frameReceived(index);

        char reply = kAck;
        int delayMs = 0;
        // Looked up after the signal, so a directly connected slot can still script the reply to
        // this very frame.
        auto it = m_script.find(index);
        if (it != m_script.end() && it->times > 0) {
            reply = it->reply;
            delayMs = it->delayMs;
            // A silent reply uses up an arrival too.
            --it->times;
        }
        if (reply == 0)
            continue;
        if (delayMs > 0)
            QTimer::singleShot(delayMs, this, [this, reply] { m_endpoint.write(QByteArray(1, reply)); });
        else
            m_endpoint.write(QByteArray(1, reply));
    }
}

} // namespace TestSupport
