#include "common/communication/engine/CommandEngine.h"

#include "common/communication/commands/Command.h"
#include "common/communication/commands/CommandEcho.h"
#include "common/communication/commands/ILineHandler.h"
#include "common/communication/log/ILogger.h"

#include <QDateTime>
#include <QTimer>
#include <QVarLengthArray>

#include <algorithm>

namespace Common::Communication {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The lines of one read; a few fit without a list of their own.
using Lines = QVarLengthArray<QByteArray, 8>;

// Cuts the complete lines out of the buffer; the incomplete tail stays in it.
// The buffer keeps its storage, so the next read is appended without
// allocating.
void takeLines(QByteArray& buffer, Lines& lines)
{
    int from = 0;
    int at;
    while ((at = buffer.indexOf(kLineEnd, from)) >= 0) {
        lines.append(buffer.mid(from, at - from));
        from = at + kLineEnd.size();
    }
    if (from > 0)
        buffer.remove(0, from);
}

} // namespace

CommandEngine::CommandEngine(QObject* parent)
    : CommandEngine(Timings{kDefaultReplyTimeoutMs, kDefaultResends}, parent)
{
}

CommandEngine::CommandEngine(const Timings& timings, QObject* parent)
    : QObject(parent), m_replyTimer(new QTimer(this)), m_timings(timings)
{
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &QTimer::timeout, this, &CommandEngine::onTimeoutTimer);
}

int CommandEngine::send(Command* command, bool* accepted, std::optional<int> timeout,
                        std::optional<int> retries)
{
    if (accepted)
        *accepted = false;
    if (!m_iface)
        return NoInterface;
    if (isBusy())
        return Busy;

    m_command = command;
    command->setParent(this);
    if (accepted)
        *accepted = true;
    // The previous command's timer and time-out belong to it, not to this one:
    // left alone they would resend this request after a failed write, or let a
    // new command whose write failed count as idle.
    m_replyTimer->stop();
    m_timedOut = false;

    const QByteArray request = command->request();
    m_maxRetries = retries ? std::max(0, *retries) : m_timings.resends;
    const int replyTimeout = timeout ? std::max(0, *timeout) : m_timings.replyTimeoutMs;
    m_retryCount = 0;
    m_earlyWrites = 0;
    m_earlyWritesBeforeSilence = 0;
    m_request = request;

    if (!write(request, replyTimeout))
        return WriteFailed;
    command->noteWritten();
    command->afterSend();
    if (command->isFinished())
        emit commandFinished(command->status());
    return Written;
}

bool CommandEngine::write(const QByteArray& data, std::optional<int> timeout)
{
    if (!m_iface || !m_iface->write(data))
        return false;
    if (timeout) {
        m_timedOut = false;
        m_replyTimer->start(*timeout);
        m_lastTimeout = *timeout;
    }
    if (m_logger)
        m_logger->sent(m_iface->description(), QDateTime::currentDateTimeUtc(), data);
    return true;
}

void CommandEngine::setInterface(CInterface* iface, bool takeOwnership)
{
    if (m_iface && m_ownsInterface)
        m_iface->deleteLater();
    m_settings.setInterface(iface);
    if (takeOwnership && iface)
        iface->setParent(this);
    m_ownsInterface = takeOwnership;
    if (iface)
        connect(iface, &CInterface::stateChanged, this, &CommandEngine::onInterfaceStateChange);
    m_iface = iface;
}

std::pair<int, CInterface*> CommandEngine::releaseInterface()
{
    if (!m_iface)
        return {ReleaseNoInterface, nullptr};
    if (isBusy())
        return {ReleaseBusy, nullptr};
    CInterface* iface = m_iface;
    disconnect(iface, nullptr, this, nullptr);
    disconnect(this, nullptr, iface, nullptr);
    iface->setParent(nullptr);
    m_iface = nullptr;
    m_ownsInterface = false;
    m_settings.setInterface(nullptr);
    return {Released, iface};
}

bool CommandEngine::open()
{
    return m_iface ? m_iface->open() : false;
}

void CommandEngine::close()
{
    if (m_iface)
        m_iface->close();
}

Command* CommandEngine::takeCommand()
{
    Command* command = m_command;
    m_command = nullptr;
    return command;
}

const Command* CommandEngine::currentCommand() const
{
    return m_command;
}

Command* CommandEngine::currentCommand()
{
    return m_command;
}

bool CommandEngine::currentTimedOut() const
{
    return m_command && m_timedOut;
}

int CommandEngine::resendsOfCurrent() const
{
    return m_command && !m_command->writtenOnce() ? m_retryCount + m_earlyWritesBeforeSilence : 0;
}

int CommandEngine::triesOfCurrent() const
{
    return m_command ? m_retryCount + m_earlyWritesBeforeSilence + 1 : 0;
}

int CommandEngine::msSinceLastWrite() const
{
    if (!m_replyTimer->isActive())
        return m_lastTimeout;
    return std::max(0, m_lastTimeout - m_replyTimer->remainingTime());
}

bool CommandEngine::isBusy() const
{
    return m_command && !m_command->isFinished() && !m_timedOut;
}

void CommandEngine::disconnectReadyRead()
{
    if (m_iface)
        disconnect(m_iface, &CInterface::readyRead, this, &CommandEngine::onIfaceReadyRead);
}

void CommandEngine::connectReadyRead()
{
    if (m_iface)
        connect(m_iface, &CInterface::readyRead, this, &CommandEngine::onIfaceReadyRead,
                Qt::UniqueConnection);
}

void CommandEngine::onIfaceReadyRead()
{
    if (!m_iface)
        return;
    const QByteArray data = m_iface->readAll();
    if (m_logger)
        m_logger->received(m_iface->description(), QDateTime::currentDateTimeUtc(), data);
    m_receiveBuffer += data;
    handleInputBuffer();
    emit receivedSomething();
}

void CommandEngine::handleInputBuffer()
{
    // All lines are cut out before any is handled: handling one may run
    // code that reads the link again.
    Lines lines;
    takeLines(m_receiveBuffer, lines);
    const int excess = m_receiveBuffer.size() - kMaxIncompleteLineBytes;
    if (excess > 0)
        m_receiveBuffer.remove(0, excess);
    for (const QByteArray& line : lines)
        handleLine(line);
}

void CommandEngine::handleLine(const QByteArray& line)
{
    if (isBusy() && m_command->holdsRefusal() && settleHeldRefusal(line))
        return;
    if (isBusy() && m_command->awaitsEcho()) {
        // Lines before the barrier's echo answer earlier writes. A stop
        // counts them: more than it owed, and the last was its own. Any
        // other command, and a stop that cannot tell, is written once more
        // after the echo.
        if (m_command->passEchoBarrier(line)) {
            // Every write before the echo is answered or lost: none is owed.
            m_maxRetries = std::max(0, m_maxRetries - m_retryCount);
            m_retryCount = 0;
            m_earlyWritesBeforeSilence = 0;
            // A line that answered a write after the echo: only the later
            // ones may still be answered.
            if (m_command->answeredAfterEcho())
                m_earlyWrites = std::max(0, m_earlyWrites - 1);
            const QByteArray own = m_command->ownReplyBeforeEcho();
            if (!own.isEmpty()) {
                m_command->handleLine(own);
                if (m_command->isFinished()) {
                    emit commandFinished(m_command->status());
                    return;
                }
            }
            // Written again with the tries it had left.
            if (!writeRequest())
                emit commandFinished(Failed);
            return;
        }
        if (m_command->noteReplyBeforeEcho(line))
            return;
    } else if (isBusy()) {
        Command* command = m_command;
        // An earlier echo's late answer is no answer of this command's
        // (a keep-alive echo takes it still: it may be its own).
        if (m_lineHandler && !qobject_cast<const CommandEcho*>(command)
            && m_lineHandler->isAwaitedEcho(line)) {
            m_lineHandler->handleLine(line);
            return;
        }
        // A read's late answer, written again or cut short, is no answer
        // of this command's.
        if (command->takeOwedData(line)) {
            awaitOwnReplyAfterOwed();
            return;
        }
        // A read's refusal may be another command's, out of its turn.
        if (const QByteArray barrier = command->holdRefusal(line); !barrier.isEmpty()) {
            m_earlyWrites = 0;
            if (!write(barrier, m_lastTimeout))
                emit commandFinished(Failed);
            return;
        }
        const int owedTaken = command->owedRepliesTakenCount();
        const bool taken = command->handleLine(line);
        if (command->isFinished()) {
            // A line that showed the command carried out is the line
            // handler's as well.
            const bool passedOn = !taken && command->doneBeforeReply();
            emit commandFinished(command->status());
            if (!passedOn)
                return;
        } else if (taken) {
            // A stop that took a line for an owed answer may have taken its
            // own (the owed one lost) or another's refusal: the echo settles
            // it now rather than after a reply time.
            if (command->owedRepliesKept() && !command->writtenOnce()) {
                const QByteArray barrier = command->takeEchoBarrier();
                if (!barrier.isEmpty()) {
                    m_earlyWrites = 0;
                    if (!write(barrier, m_lastTimeout))
                        emit commandFinished(Failed);
                    return;
                }
            }
            if (command->extendTimeout())
                m_replyTimer->start(m_lastTimeout);
            else if (!command->owedRepliesKept() && command->owedRepliesTakenCount() > owedTaken)
                awaitOwnReplyAfterOwed();
            return;
        }
    }
    if (m_lineHandler)
        m_lineHandler->handleLine(line);
}

bool CommandEngine::settleHeldRefusal(const QByteArray& line)
{
    // Before the echo, the read's own answer: the refusal was another's and
    // goes to the line handler. The echo first: the refusal was the read's.
    Command* command = m_command;
    QByteArray refusal;
    if (command->passEchoBarrier(line)) {
        refusal = command->takeHeldRefusal();
        command->handleLine(refusal);
    } else if (command->isDataReply(line)) {
        if (command->takeOwedData(line))
            return true;
        command->handleLine(line);
        if (!command->isFinished())
            return true;
        refusal = command->takeHeldRefusal();
        if (m_lineHandler)
            m_lineHandler->handleLine(refusal);
    } else {
        return false;
    }
    emit commandFinished(command->isFinished() ? command->status() : Failed);
    return true;
}

void CommandEngine::awaitOwnReplyAfterOwed()
{
    // The device answers in order and is answering still: the command's own
    // reply comes after the owed ones, within a reply time of the last.
    // Written again sooner, the owed ones still on their way would be given
    // up and taken for its own.
    m_replyTimer->start(m_lastTimeout);
}

void CommandEngine::onTimeoutTimer()
{
    if (!isBusy())
        return;
    // A read's echo never came: the refusal it held is all it heard.
    if (m_command->holdsRefusal()) {
        m_command->handleLine(m_command->takeHeldRefusal());
        emit commandFinished(m_command->isFinished() ? m_command->status() : Failed);
        return;
    }
    // A stop's echo is what tells its own answer from those owed before it:
    // one that comes late is waited for with the tries the stop has left.
    // Writing the stop again would only be answered after the echo.
    if (m_command->awaitsEcho() && m_command->owedRepliesKept() && m_retryCount < m_maxRetries) {
        ++m_retryCount;
        m_replyTimer->start(m_lastTimeout);
        return;
    }
    // No echo: the device is silent, and a write now would be answered only
    // after the echo.
    if (m_retryCount >= m_maxRetries || !m_command->resendsOnSilence()
        || m_command->awaitsEcho()) {
        const QByteArray barrier =
            m_command->writtenOnce() ? QByteArray() : m_command->takeEchoBarrier();
        if (!barrier.isEmpty()) {
            // Every write before it is answered before its echo.
            m_earlyWrites = 0;
            if (!write(barrier, m_lastTimeout))
                emit commandFinished(Failed);
            return;
        }
        m_timedOut = true;
        m_command->timeout();
        emit commandFinished(TimedOut);
        return;
    }
    // One that took a line for an owed answer may have taken its own: it
    // asks for the echo before it is written again, so that no answer it
    // counts as owed afterwards is a phantom. A stop is written again at once.
    if (!m_command->owedRepliesKept() && !m_command->writtenOnce()) {
        const QByteArray barrier = m_command->takeEchoBarrier();
        if (!barrier.isEmpty()) {
            ++m_retryCount;
            m_earlyWrites = 0;
            if (!write(barrier, m_lastTimeout))
                emit commandFinished(Failed);
            return;
        }
    }
    ++m_retryCount;
    // Every earlier write has had its reply time by now; a device that
    // answers the next one may yet answer them late.
    m_earlyWritesBeforeSilence += m_earlyWrites;
    m_earlyWrites = 0;
    m_command->forgetOwedReplies();
    // One written twice would be carried out twice: it waits on instead,
    // for as long as its resends would have.
    if (m_command->writtenOnce()) {
        m_replyTimer->start(m_lastTimeout);
        return;
    }
    m_command->beforeResend();
    if (!writeRequest())
        emit commandFinished(Failed);
}

bool CommandEngine::writeRequest()
{
    if (!write(m_request, m_lastTimeout))
        return false;
    m_command->noteWritten();
    return true;
}

bool CommandEngine::writeAgain()
{
    if (!isBusy())
        return false;
    m_command->beforeResend();
    // A failed write leaves the one before it waiting for its answer.
    if (!writeRequest())
        return false;
    ++m_earlyWrites;
    return true;
}

void CommandEngine::onInterfaceStateChange(InterfaceState state)
{
    if (state == InterfaceReady) {
        connectReadyRead();
        emit interfaceReady();
    } else if (state == InterfaceClosed) {
        disconnectReadyRead();
        // A command on its way when the link is lost gets no reply: it fails
        // now, so that the link can be dropped without waiting for its time.
        if (isBusy()) {
            m_replyTimer->stop();
            m_command->setFailed();
            emit commandFinished(Failed);
        }
        emit interfaceDisconnected();
    }
}

} // namespace Common::Communication

#include "moc_CommandEngine.cpp"
