#pragma once

#include "common/communication/links/CInterface.h"
#include "common/communication/links/InterfaceSettings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <optional>
#include <utility>

class QTimer;

namespace Common::Communication {

class Command;
class ILineHandler;
class ILogger;

// Runs one command at a time over a byte link: writes its request, cuts the
// received bytes into lines at "\r\n", offers each line to the command in
// flight, hands the rest to the line handler, resends on silence and logs
// every block written and read. Lives on one thread with its link.
class CommandEngine : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDefaultReplyTimeoutMs = 2000;
    static constexpr int kDefaultResends = 2;
    // Longest incomplete line kept while "\r\n" is missing (a device at the
    // wrong baud rate never sends one); older bytes are dropped.
    static constexpr int kMaxIncompleteLineBytes = 64 * 1024;

    // Engine defaults for send() calls that give no timeout or resend count.
    struct Timings
    {
        int replyTimeoutMs;
        int resends;
    };

    enum SendResult : int {
        NoInterface = 0,
        Busy = 1,
        WriteFailed = 2,
        Written = 3,
    };
    enum FinishStatus : int {
        Succeeded = 1,
        Failed = 2,
        TimedOut = 3,
    };
    enum ReleaseResult : int {
        Released = 0,
        ReleaseBusy = 1,
        ReleaseNoInterface = 2,
    };

    explicit CommandEngine(QObject* parent = nullptr);
    CommandEngine(const Timings& timings, QObject* parent = nullptr);

    int send(Command* command, bool* accepted, std::optional<int> timeout = std::nullopt,
             std::optional<int> retries = std::nullopt);
    bool write(const QByteArray& data, std::optional<int> timeout = std::nullopt);
    bool writeRaw(const QByteArray& data) { return write(data); }

    void setInterface(CInterface* iface, bool takeOwnership);
    std::pair<int, CInterface*> releaseInterface();
    CInterface* currentInterface() const { return m_iface; }
    IInterfaceSettings* interfaceSettings() { return &m_settings; }

    bool open();
    void close();

    Command* takeCommand();
    // The command still held, on its way or ended and not yet taken.
    const Command* currentCommand() const;
    Command* currentCommand();
    // The command still held ended without an answer.
    bool currentTimedOut() const;
    bool isBusy() const;
    // How often the command on its way has been written so far.
    int writesOfCurrent() const { return isBusy() ? m_retryCount + 1 : 0; }
    // How often the command still held was written again up to its last
    // silence: each resend, and each write made again for a new press before
    // one (their answers, when it is answered, are still to come).
    int resendsOfCurrent() const;
    // How many reply times the command still held has waited: one a write,
    // and one for each wait of a command written once instead of a resend.
    int triesOfCurrent() const;
    // Writes the command on its way again now, with its reply time from now
    // (a new stop pressed while the last write is unanswered). False when
    // no command is on its way or the write failed.
    bool writeAgain();
    // The current command's writes followed by another before their reply
    // time ran out: their replies may still come after it has ended.
    int earlyWritesOfCurrent() const { return m_earlyWrites; }
    // The reply time of the last write, and how long ago that write went out
    // (within that reply time; the whole reply time once it has run out).
    int lastReplyTimeMs() const { return m_lastTimeout; }
    int msSinceLastWrite() const;

    void setLineHandler(ILineHandler* handler) { m_lineHandler = handler; }
    void setLogger(ILogger* logger) { m_logger = logger; }
    ILogger* logger() const { return m_logger; }

    void disconnectReadyRead();
    void connectReadyRead();

signals:
    void commandFinished(int status);
    void receivedSomething();
    void interfaceReady();
    void interfaceDisconnected();

public slots:
    void onIfaceReadyRead();
    void onTimeoutTimer();
    void onInterfaceStateChange(Common::Communication::InterfaceState state);

private:
    void handleInputBuffer();
    void awaitOwnReplyAfterOwed();
    // For a read holding a refusal until its echo: true when the line
    // settled whose the refusal was (the read then ended).
    bool settleHeldRefusal(const QByteArray& line);
    // Writes the command on its way again, with the reply time it had.
    bool writeRequest();
    void handleLine(const QByteArray& line);

    QPointer<Command> m_command;
    ILineHandler* m_lineHandler = nullptr;
    bool m_timedOut = false;
    qint32 m_retryCount = 0;
    qint32 m_maxRetries = 0;
    qint32 m_earlyWrites = 0;
    // Early writes whose reply time a later silence ran out.
    qint32 m_earlyWritesBeforeSilence = 0;
    QByteArray m_request;
    QByteArray m_receiveBuffer;
    ILogger* m_logger = nullptr;
    CInterface* m_iface = nullptr;
    bool m_ownsInterface = false;
    InterfaceSettings m_settings;
    QTimer* m_replyTimer;
    qint32 m_lastTimeout = 0;
    Timings m_timings;
};

} // namespace Common::Communication
