#pragma once

#include "tests/support/DeviceEndpoint.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

class QTimer;

namespace TestSupport {

// The force gauge's boot loader behind a pseudo-terminal or loopback peer.
// "Sfirmwupd\r\n" is answered "Mfirmwupd"; every following line (cut at
// "\n", kept byte for byte with its terminator; a tail without one counts as
// a line once the wire has been quiet for kTailIdleMs) is a firmware line, answered
// "f1" unless scripted otherwise. With the line count known, the last line is
// answered as lastLineEnding says. A line equal to the one before is its resend
// and keeps its index.
//
//   GaugeBootloaderSimulator loader(pty, pty.slavePath());
//   loader.setLineCount(file.count());
//   loader.replyToLine(4, "f2");       // refuse the fifth line
//   ... upload ...
//   QCOMPARE(loader.firmwareLines(), expectedLines);
//   QCOMPARE(loader.baudAtFirstLine(), 115200);
class GaugeBootloaderSimulator : public QObject
{
    Q_OBJECT
public:
    enum LastLineEnding {
        AnswerF3,       // the last line is answered "f3"
        F1ThenBareF3,   // "f1", then a bare "f3" after bareF3DelayMs
        F1Only,         // "f1" and nothing more
    };

    static constexpr int kTailIdleMs = 50;

    // A pty's slave path lets the simulator read the baud rate in use.
    explicit GaugeBootloaderSimulator(DeviceEndpoint& endpoint, const QString& ptySlavePath = {},
                                      QObject* parent = nullptr);

    void setLineCount(int count) { m_lineCount = count; }
    void setLastLineEnding(LastLineEnding ending, int bareF3DelayMs = 0);
    // Reply line (without "\r\n") to the firmware line of this index; an
    // empty reply means silence.
    void replyToLine(int index, const QByteArray& reply) { m_lineReplies.insert(index, reply); }
    void setAnswersBootloaderRequest(bool answers) { m_answersBootloader = answers; }
    // A gauge whose boot loader already runs takes lines without the request.
    void setInBootloader(bool in) { m_inBootloader = in; }
    // Replies outside boot-loader mode (request and reply without "\r\n").
    void answer(const QByteArray& request, const QByteArray& reply) { m_answers.insert(request, reply); }

    bool inBootloader() const { return m_inBootloader; }
    // Everything received, as lines with their terminators.
    const QList<QByteArray>& received() const { return m_received; }
    // In arrival order, resends included.
    const QList<QByteArray>& firmwareLines() const { return m_firmwareLines; }
    int baudAtFirstLine() const { return m_baudAtFirstLine; }
    int bootloaderRequests() const;
    void reset();

signals:
    void firmwareLineReceived(int index);

private:
    void onBytes(const QByteArray& data);
    void onLine(const QByteArray& line);
    void reply(const QByteArray& line, int delayMs = 0);

    void onTailIdle();

    DeviceEndpoint& m_endpoint;
    QString m_slavePath;
    QTimer* m_tailTimer;
    QByteArray m_buffer;
    QList<QByteArray> m_received;
    QList<QByteArray> m_firmwareLines;
    QHash<int, QByteArray> m_lineReplies;
    QHash<QByteArray, QByteArray> m_answers;
    int m_distinctLines = 0;
    int m_lineCount = -1;
    LastLineEnding m_ending = AnswerF3;
    int m_bareF3DelayMs = 0;
    bool m_answersBootloader = true;
    bool m_inBootloader = false;
    int m_baudAtFirstLine = 0;
};

} // namespace TestSupport
