#pragma once

#include "tests/support/DeviceEndpoint.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class QTimer;

namespace TestSupport {

// The stand's boot loader behind a pseudo-terminal: once the user "starts the
// update on the stand" (startUpdate), it repeats "C" until a frame arrives,
// then takes 1029-byte blocks (0x02 ...) and the end-of-file byte 0x04,
// acknowledging each with 0x06 unless scripted otherwise. A frame equal to the
// one before is its resend and keeps its index.
//
//   StandBootloaderSimulator stand(pty, pty.slavePath());
//   stand.startUpdate(50);              // "C" from 50 ms on, every 250 ms
//   stand.replyToFrame(0, 0x15, 10);    // refuse the header ten times
//   stand.replyToFrame(1, 0x06, 1, 1500); // acknowledge a block late
//   ... upload ...
//   QCOMPARE(stand.frames().size(), 4);
class StandBootloaderSimulator : public QObject
{
    Q_OBJECT
public:
    static constexpr int kFrameSize = 1029;
    static constexpr int kDefaultRequestIntervalMs = 250;

    explicit StandBootloaderSimulator(DeviceEndpoint& endpoint, const QString& ptySlavePath = {},
                                      QObject* parent = nullptr);

    // Sends the first "C" after delayMs, then one every intervalMs until the
    // first frame byte arrives.
    void startUpdate(int delayMs = 0, int intervalMs = kDefaultRequestIntervalMs);
    // The reply to the frame of this index (0 the header) for its first
    // `times` arrivals, after delayMs; 0 as the reply means silence.
    void replyToFrame(int index, char reply, int times = 1, int delayMs = 0);
    // Until startUpdate() the stand runs its program: each command line is
    // answered "OK" and is no frame (off: every byte counts as a frame).
    void setAnswersCommands(bool answers) { m_answersCommands = answers; }
    // The updated stand runs its program again: commands are answered once
    // more, and no further update starts.
    void endUpdate() { m_updateStarted = false; }

    // Frames in arrival order, resends included.
    const QList<QByteArray>& frames() const { return m_frames; }
    int startRequestsSent() const { return m_requestsSent; }
    int baudAtFirstFrame() const { return m_baudAtFirstFrame; }
    QByteArray receivedBytes() const { return m_allBytes; }

signals:
    void frameReceived(int index);

private:
    struct Scripted
    {
        char reply;
        int times;
        int delayMs;
    };

    void onBytes(const QByteArray& data);
    void sendStartRequest();

    DeviceEndpoint& m_endpoint;
    QString m_slavePath;
    QTimer* m_requestTimer;
    QByteArray m_buffer;
    QByteArray m_allBytes;
    QList<QByteArray> m_frames;
    // By frame index: resends of a frame keep its index.
    QHash<int, Scripted> m_script;
    int m_distinctFrames = 0;
    int m_requestsSent = 0;
    int m_baudAtFirstFrame = 0;
    bool m_answersCommands = false;
    bool m_updateStarted = false;
    QByteArray m_commandLine;
};

} // namespace TestSupport
