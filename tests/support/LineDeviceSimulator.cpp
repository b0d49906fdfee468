/*
 * Plays an instrument on the device end of a link: it cuts incoming bytes into lines, looks up a
 * scripted reply for each and writes it back in timed pieces. Replies and unsolicited output share
 * one queue, which a single-shot timer empties piece by piece through schedule() and sendDue();
 * only sendAhead() goes past it. The timer needs a running event loop, so queued output stays put
 * while a test blocks.
 */
#include "tests/support/LineDeviceSimulator.h"

#include <QTimer>

#include <algorithm>

namespace TestSupport {

LineDeviceSimulator::Reply LineDeviceSimulator::Reply::lines(const QList<QByteArray>& lines,
                                                             int delayMs)
{
    Reply reply;
    for (const QByteArray& line : lines)
        reply.bytes += line + "\r\n";
    reply.delayMs = delayMs;
    return reply;
}

LineDeviceSimulator::Reply LineDeviceSimulator::Reply::splitAt(const QList<int>& offsets) const
{
    Reply reply = *this;
    reply.cuts = offsets;
    return reply;
}

LineDeviceSimulator::LineDeviceSimulator(DeviceEndpoint& endpoint, QObject* parent)
    : QObject(parent), m_endpoint(endpoint), m_timer(new QTimer(this))
{
    m_clock.start();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &LineDeviceSimulator::sendDue);
    connect(&endpoint, &DeviceEndpoint::bytesReceived, this, &LineDeviceSimulator::onBytes);
}

void LineDeviceSimulator::answer(const QByteArray& request, const QList<QByteArray>& lines,
                                 int delayMs)
{
    answerWith(request, Reply::lines(lines, delayMs));
}

void LineDeviceSimulator::answerWith(const QByteArray& request, const Reply& reply)
{
    // Replaces an earlier permanent reply to the same request.
    m_answers.insert(request, reply);
}

void LineDeviceSimulator::answerNext(const QByteArray& request, const Reply& reply)
{
    m_nextAnswers[request].enqueue(reply);
}

void LineDeviceSimulator::clearScript()
{
    m_answers.clear();
    m_nextAnswers.clear();
}

// "OK\r\nPAR" cut at 2 and 5 becomes "OK", "\r\nP" and "AR". The first piece waits for the reply's
// own delay, the others for the gap.
void LineDeviceSimulator::send(const Reply& reply)
{
    QList<int> cuts = reply.cuts;
    std::sort(cuts.begin(), cuts.end());
    int from = 0;
    int delay = reply.delayMs;
    for (int cut : cuts) {
        // Skips cuts at 0, repeated ones and those at or past the end, which would give empty
        // pieces.
        if (cut <= from || cut >= reply.bytes.size())
            continue;
        m_queue.enqueue({reply.bytes.mid(from, cut - from), delay});
        from = cut;
        delay = m_gapMs;
    }
    // An empty reply queues nothing, not even its delay; this is how Reply::none() stays silent.
    if (from < reply.bytes.size())
        m_queue.enqueue({reply.bytes.mid(from), delay});
    schedule();
}

void LineDeviceSimulator::sendLine(const QByteArray& line, int delayMs)
{
    send(Reply::lines({line}, delayMs));
}

QByteArray LineDeviceSimulator::receivedBytes() const
{
    QByteArray all;
    for (const Received& block : m_blocks)
        all += block.data;
    return all;
}

int LineDeviceSimulator::count(const QByteArray& line) const
{
    return int(std::count_if(m_lines.begin(), m_lines.end(),
                             [&](const Received& r) { return r.data == line; }));
}

QList<qint64> LineDeviceSimulator::times(const QByteArray& line) const
{
    QList<qint64> result;
    for (const Received& r : m_lines)
        if (r.data == line)
            result << r.atMs;
    return result;
}

void LineDeviceSimulator::clearReceived()
{
    m_lines.clear();
    m_blocks.clear();
    // Drops a half-received line too, so its remaining bytes will be read as the start of a new
    // line.
    m_buffer.clear();
}

void LineDeviceSimulator::respond(const QByteArray& line)
{
    auto next = m_nextAnswers.find(line);
    // A used-up queue stays in the hash, so it must also be checked for being empty before the
    // permanent reply gets its turn.
    if (next != m_nextAnswers.end() && !next->isEmpty()) {
        send(next->dequeue());
        return;
    }
    auto it = m_answers.constFind(line);
    if (it != m_answers.constEnd())
        send(*it);
}

void LineDeviceSimulator::onBytes(const QByteArray& data)
{
    // Taken once per block: all lines completed by the block share its time, even if they began in
    // an earlier one.
    const qint64 nowUs = elapsedUs();
    const qint64 now = nowUs / 1000;
    m_blocks.append({data, now, nowUs});
    m_buffer += data;
    int end;
    while ((end = m_buffer.indexOf("\r\n")) >= 0) {
        const QByteArray line = m_buffer.left(end);
        // Removed before the signal and the reply, so a slot that calls clearReceived() does not
        // upset the loop.
        m_buffer.remove(0, end + 2);
        m_lines.append({line, now, nowUs});
        emit lineReceived(line);
        respond(line);
    }
}

void LineDeviceSimulator::schedule()
{
    // A running wait is never restarted. Delays therefore add up: two replies of 50 ms queued
    // together leave after about 50 and 100 ms.
    if (m_timer->isActive() || m_queue.isEmpty())
        return;
    m_timer->start(std::max(0, m_queue.head().delayMs));
}

void LineDeviceSimulator::sendAhead(const QByteArray& line)
{
    const QByteArray bytes = line + "\r\n";
    // Not counted in piecesSent(), which follows queued pieces only.
    m_endpoint.write(bytes);
    emit bytesSent(bytes);
}

void LineDeviceSimulator::sendDue()
{
    if (m_queue.isEmpty())
        return;
    // Taken off the queue before writing, so a slot of bytesSent() may queue more; the count rises
    // with it and piecesQueued() stays the same.
    const QByteArray bytes = m_queue.dequeue().bytes;
    ++m_piecesSent;
    m_endpoint.write(bytes);
    emit bytesSent(bytes);
    schedule();
}

} // namespace TestSupport
