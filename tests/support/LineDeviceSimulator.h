#pragma once

#include "tests/support/DeviceEndpoint.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QQueue>

class QTimer;

namespace TestSupport {

// A scriptable instrument that speaks CR LF terminated lines over a
// DeviceEndpoint (PtyPair or LoopbackTcpPeer).
//
//   PtyPair pty;
//   LineDeviceSimulator sim(pty);
//   sim.answer("SJ", {"MJ"});                      // every "SJ\r\n" is answered "MJ\r\n"
//   sim.answer("SW9", {"A", "B"}, 50);             // ... 50 ms after the request
//   sim.answerWith("X", Reply::raw("a\rb"));        // any bytes
//   sim.answerNext("SJ", Reply::none());           // the next "SJ" only: stay silent
//   sim.send(Reply::raw("OK\r\nPAR").splitAt({2, 5}));  // three writes, gapMs() apart
//   sim.sendLine("12.5");                          // unsolicited line
//   QTRY_COMPARE(sim.receivedLines().size(), 2);
//
// Everything sent goes through one ordered queue: a delayed reply holds back
// whatever is sent after it. Every received block and line is recorded with
// the milliseconds since the simulator started. Unscripted lines get no
// answer. Grown devices (stand, gauge) derive and override respond().
class LineDeviceSimulator : public QObject
{
    Q_OBJECT
public:
    struct Reply
    {
        Reply() = default;
        explicit Reply(const QByteArray& bytes, const QList<int>& cuts = {}, int delayMs = 0)
            : bytes(bytes), cuts(cuts), delayMs(delayMs)
        {
        }

        QByteArray bytes;     // exactly what goes on the wire
        QList<int> cuts;      // offsets at which the bytes are split into separate writes
        int delayMs = 0;      // before the first byte

        static Reply none() { return Reply(); }
        static Reply raw(const QByteArray& bytes, int delayMs = 0) { return Reply(bytes, {}, delayMs); }
        // Each line followed by "\r\n".
        static Reply lines(const QList<QByteArray>& lines, int delayMs = 0);
        Reply splitAt(const QList<int>& offsets) const;
        Reply& after(int ms) { delayMs = ms; return *this; }
    };

    struct Received
    {
        QByteArray data;      // a line without "\r\n", or a raw block
        qint64 atMs;
        qint64 atUs = -1;     // the same moment in microseconds
    };

    static constexpr int kDefaultGapMs = 40;

    explicit LineDeviceSimulator(DeviceEndpoint& endpoint, QObject* parent = nullptr);

    // Scripting: the permanent reply to a request line (without "\r\n"),
    // and one-shot replies used first, in the order given.
    void answer(const QByteArray& request, const QList<QByteArray>& lines, int delayMs = 0);
    void answerWith(const QByteArray& request, const Reply& reply);
    void answerNext(const QByteArray& request, const Reply& reply);
    void ignore(const QByteArray& request) { answerWith(request, Reply::none()); }
    void clearScript();

    // Unsolicited output.
    void send(const Reply& reply);
    void sendLine(const QByteArray& line, int delayMs = 0);
    // A line written at once, ahead of every queued piece.
    void sendAhead(const QByteArray& line);

    // Pause between the pieces of a split transmission, long enough for the
    // program to read them separately.
    void setGapMs(int ms) { m_gapMs = ms; }
    int gapMs() const { return m_gapMs; }

    const QList<Received>& receivedLines() const { return m_lines; }
    const QList<Received>& receivedBlocks() const { return m_blocks; }
    QByteArray receivedBytes() const;
    // Lines equal to the given text.
    int count(const QByteArray& line) const;
    QList<qint64> times(const QByteArray& line) const;
    void clearReceived();

    qint64 elapsedMs() const { return m_clock.elapsed(); }
    qint64 elapsedUs() const { return m_clock.nsecsElapsed() / 1000; }
    bool isSending() const { return !m_queue.isEmpty() || m_endpoint.hasPendingOutput(); }
    // Pieces written so far, and written once all queued ones are: a piece
    // sent now goes out when piecesSent() reaches piecesQueued().
    quint64 piecesSent() const { return m_piecesSent; }
    quint64 piecesQueued() const { return m_piecesSent + quint64(m_queue.size()); }
    DeviceEndpoint& endpoint() { return m_endpoint; }

signals:
    void lineReceived(const QByteArray& line);
    // A piece of output went to the link.
    void bytesSent(const QByteArray& bytes);

protected:
    // Called for every complete received line; the default answers from the script.
    virtual void respond(const QByteArray& line);

private:
    struct Piece
    {
        QByteArray bytes;
        int delayMs;
    };

    void onBytes(const QByteArray& data);
    void schedule();
    void sendDue();

    DeviceEndpoint& m_endpoint;
    QElapsedTimer m_clock;
    QByteArray m_buffer;
    QList<Received> m_lines;
    QList<Received> m_blocks;
    QHash<QByteArray, Reply> m_answers;
    QHash<QByteArray, QQueue<Reply>> m_nextAnswers;
    QQueue<Piece> m_queue;
    quint64 m_piecesSent = 0;
    QTimer* m_timer;
    int m_gapMs = kDefaultGapMs;
};

} // namespace TestSupport

Q_DECLARE_METATYPE(TestSupport::LineDeviceSimulator::Reply)
