/*
 * Plays a gauge's boot loader at the far end of a line. Incoming bytes are gathered in a buffer
 * and cut into lines, and each line is logged and then sorted by mode: the boot loader request, an
 * ordinary request answered from a table, or a firmware line. Firmware lines are numbered from 0,
 * and that index selects the reply. Scripted replies and the line count should be set before the
 * lines they concern arrive.
 */
#include "tests/support/device/GaugeBootloaderSimulator.h"

#include "tests/support/device/PtyBaudRate.h"

#include <QTimer>

#include <algorithm>

namespace TestSupport {

namespace {

const QByteArray kBootloaderRequest = QByteArrayLiteral("Sfirmwupd\r\n");

QByteArray withoutTerminator(const QByteArray& line)
{
    QByteArray bare = line;
    while (bare.endsWith('\n') || bare.endsWith('\r'))
        bare.chop(1);
    return bare;
}

} // namespace

GaugeBootloaderSimulator::GaugeBootloaderSimulator(DeviceEndpoint& endpoint,
                                                   const QString& ptySlavePath, QObject* parent)
    : QObject(parent), m_endpoint(endpoint), m_slavePath(ptySlavePath), m_tailTimer(new QTimer(this))
{
    m_tailTimer->setSingleShot(true);
    m_tailTimer->setInterval(kTailIdleMs);
    connect(m_tailTimer, &QTimer::timeout, this, &GaugeBootloaderSimulator::onTailIdle);
    connect(&endpoint, &DeviceEndpoint::bytesReceived, this, &GaugeBootloaderSimulator::onBytes);
}

void GaugeBootloaderSimulator::setLastLineEnding(LastLineEnding ending, int bareF3DelayMs)
{
    m_ending = ending;
    m_bareF3DelayMs = bareF3DelayMs;
}

int GaugeBootloaderSimulator::bootloaderRequests() const
{
    return int(std::count(m_received.begin(), m_received.end(), kBootloaderRequest));
}

// Clears what was received and leaves boot loader mode, but keeps the script: line count, replies,
// last line ending and answers. A tail timer still running finds an empty buffer and does nothing.
void GaugeBootloaderSimulator::reset()
{
    m_buffer.clear();
    m_received.clear();
    m_firmwareLines.clear();
    m_distinctLines = 0;
    m_inBootloader = false;
    m_baudAtFirstLine = 0;
}

void GaugeBootloaderSimulator::onBytes(const QByteArray& data)
{
    m_buffer += data;
    int end;
    // One chunk may hold several lines or a part of one: "ab\ncd" hands on "ab\n" and leaves "cd"
    // waiting.
    while ((end = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray line = m_buffer.left(end + 1);
        m_buffer.remove(0, end + 1);
        onLine(line);
    }
    // Every chunk that leaves a rest restarts the quiet period, so a slowly arriving line is not
    // cut in the middle.
    if (m_buffer.isEmpty())
        m_tailTimer->stop();
    else
        m_tailTimer->start();
}

void GaugeBootloaderSimulator::onTailIdle()
{
    const QByteArray tail = m_buffer;
    m_buffer.clear();
    if (!tail.isEmpty())
        onLine(tail);
}

void GaugeBootloaderSimulator::onLine(const QByteArray& line)
{
    m_received.append(line);
    // Only the exact bytes count, terminator included. The request is recognised in either mode
    // and never becomes a firmware line; with answering switched off it leaves the mode as it is.
    if (line == kBootloaderRequest) {
        if (m_answersBootloader) {
            m_inBootloader = true;
            reply("Mfirmwupd");
        }
        return;
    }
    if (!m_inBootloader) {
        const auto it = m_answers.constFind(withoutTerminator(line));
        if (it != m_answers.constEnd())
            reply(*it);
        return;
    }

    // The line before again is that line resent after a reply the uploader
    // did not see in time: it keeps its index, and so its scripted reply.
    const bool resent = !m_firmwareLines.isEmpty() && line == m_firmwareLines.last();
    // Lines A, A, B get the indexes 0, 0 and 1.
    const int index = resent ? m_distinctLines - 1 : m_distinctLines++;
    if (index == 0 && !m_slavePath.isEmpty())
        m_baudAtFirstLine = ptyBaudRate(m_slavePath);
    m_firmwareLines.append(line);
    // Emitted before the reply is chosen, so a directly connected slot can still script the answer
    // to this very line.
    emit firmwareLineReceived(index);

    // A scripted reply also takes precedence over the last line's ending, and an empty one keeps
    // the simulator silent.
    if (m_lineReplies.contains(index)) {
        reply(m_lineReplies.value(index));
        return;
    }
    // With a count of 5, index 4 is the last line. The default count of -1 matches no index, so
    // unscripted lines all get "f1".
    if (index != m_lineCount - 1) {
        reply("f1");
        return;
    }
    switch (m_ending) {
    case AnswerF3:
        reply("f3");
        break;
    case F1ThenBareF3:
        reply("f1");
        reply("f3", m_bareF3DelayMs);
        break;
    case F1Only:
        reply("f1");
        break;
    }
}

void GaugeBootloaderSimulator::reply(const QByteArray& line, int delayMs)
{
    if (line.isEmpty())
        return;
    const QByteArray bytes = line + "\r\n";
    if (delayMs <= 0) {
        m_endpoint.write(bytes);
        return;
    }
    // With this object as context, the delayed reply is dropped if the simulator is destroyed
    // first; reset() does not cancel it.
    QTimer::singleShot(delayMs, this, [this, bytes] { m_endpoint.write(bytes); });
}

} // namespace TestSupport
