/*
 * Sends a firmware file line by line through a command engine. start either asks for the boot
 * loader first or goes straight to beginSending; from then on sendCurrentLine and
 * onCommandFinished take turns until the file ends, a reply decides or something fails. After the
 * last line the upload waits for the device's closing line, bounded by m_finishTimer. The ways out
 * all run through finish, which releases the link and emits the result. The link must be set
 * before start.
 */
#include "common/communication/firmware/StandardFirmwareUploader.h"

#include "common/communication/commands/CommandSendFwLineS19.h"
#include "common/communication/commands/CommandSimple.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/firmware/FirmwareProgressCounter.h"
#include "common/communication/firmware/FirmwareUploadState.h"
#include "common/communication/firmware/IFirmwareFileDataIterator.h"
#include "common/communication/links/CInterface.h"

#include <QThread>
#include <QTimer>

namespace Common::Communication {

namespace {

const QByteArray kBootloaderRequest = QByteArrayLiteral("Sfirmwupd\r\n");
const QByteArray kBootloaderReply = QByteArrayLiteral("Mfirmwupd");
// Compared with the whole line in handleLine, so it is written without a line ending, unlike the
// request.
const QByteArray kComplete = QByteArrayLiteral("f3");

} // namespace

StandardFirmwareUploader::StandardFirmwareUploader(QObject* parent)
    : StandardFirmwareUploader(Timings{}, parent)
{
}

StandardFirmwareUploader::StandardFirmwareUploader(const Timings& timings, QObject* parent)
    : AbstractFirmwareUploader(parent), m_timings(timings), m_finishTimer(new QTimer(this))
{
    createEngine();
    m_finishTimer->setSingleShot(true);
    m_finishTimer->setInterval(m_timings.finishWaitMs);
    connect(m_finishTimer, &QTimer::timeout, this, &StandardFirmwareUploader::onFinishTimer);
}

void StandardFirmwareUploader::createEngine()
{
    m_engine = new CommandEngine(this);
    m_engine->setLineHandler(this);
    // Queued, so the slots run from the event loop and not inside the engine's own call, whose
    // command and link they take away.
    connect(m_engine, &CommandEngine::commandFinished, this,
            &StandardFirmwareUploader::onCommandFinished, Qt::QueuedConnection);
    connect(m_engine, &CommandEngine::interfaceDisconnected, this,
            &StandardFirmwareUploader::onInterfaceDisconnected, Qt::QueuedConnection);
}

void StandardFirmwareUploader::setInterface(CInterface* iface)
{
    // An engine that served a link keeps the incomplete tail of what it last
    // read; on the next link that tail would run into the device's first
    // reply. Each link gets an engine of its own.
    if (m_engineServed) {
        // The old engine lives on until the event loop deletes it; cut off, it can no longer
        // report into the new upload.
        disconnect(m_engine, nullptr, this, nullptr);
        m_engine->setLineHandler(nullptr);
        m_engine->deleteLater();
        createEngine();
    }
    m_engineServed = true;
    m_engine->setInterface(iface, true);
    m_engine->connectReadyRead();
    AbstractFirmwareUploader::setInterface(iface);
}

void StandardFirmwareUploader::start()
{
    // A reused uploader starts clean: nothing of the previous upload may
    // finish this one early or let it pass without its closing "f3".
    m_finishTimer->stop();
    m_completionReported = false;
    m_finishWaitElapsed = false;
    m_state = Idle;
    handle().setLogging(true);

    if (!hasData()) {
        finish(0);
        return;
    }
    if (!useBootloader()) {
        beginSending();
        return;
    }
    auto* command = new CommandSimple(kBootloaderRequest, kBootloaderReply, false);
    m_state = BootloaderRequested;
    bool accepted = false;
    if (m_engine->send(command, &accepted, m_timings.bootloaderReplyMs) != CommandEngine::Written) {
        // A failed write may still leave the command with the engine; it has to be taken back
        // before it is deleted here.
        if (accepted)
            m_engine->takeCommand();
        command->setParent(this);
        command->deleteLater();
        finish(0);
    }
}

void StandardFirmwareUploader::onCommandFinished(int status)
{
    // deleteLater keeps the command valid until control returns to the event loop, so its result
    // code can still be read below.
    Command* command = m_engine->takeCommand();
    if (command) {
        command->setParent(this);
        command->deleteLater();
    }
    // finish may have run between the signal and this queued call, for instance on a disconnect; a
    // second result must not go out.
    if (m_state == Finished)
        return;
    if (m_state == BootloaderRequested && status == CommandEngine::Succeeded) {
        emit uploadState(toUploadStateCode(FirmwareUploadState::BootloaderInitialised));
        // Blocks this thread: no timer or queued signal is served here during the pause.
        QThread::msleep(static_cast<unsigned long>(m_timings.bootloaderSettleMs));
        beginSending();
        return;
    }
    auto* line = qobject_cast<CommandSendFwLineS19*>(command);
    if (m_state == SendingLines && line) {
        // Code 3 ends the upload as a success even with lines left, 1 goes on to the next line,
        // and all others fail it.
        switch (line->resultCode()) {
        case 3:
            finish(1);
            return;
        case 1:
            if (fileIterator()->next())
                sendCurrentLine();
            else
                checkFinished();
            return;
        default:
            finish(0);
            return;
        }
    }
    // Reached when the boot-loader request failed or the command does not fit the state.
    finish(0);
}

void StandardFirmwareUploader::beginSending()
{
    emit uploadProgress(1);
    if (handle().isSerial() && handle().baudRate() != kUploadBaudRate
        && !handle().setBaudRate(kUploadBaudRate)) {
        finish(0);
        return;
    }
    // Lines go out unlogged; start turns logging on again for the next upload.
    handle().setLogging(false);
    emit uploadState(toUploadStateCode(FirmwareUploadState::SendingData));
    m_state = SendingLines;
    sendCurrentLine();
}

void StandardFirmwareUploader::sendCurrentLine()
{
    const auto& file = fileIterator();
    FirmwareProgressCounter progress;
    progress.setTotal(file->count());
    // The index counts from 0, so the last of 200 lines, index 199, is reported as 200 of 200.
    if (progress.setCurrent(file->currentIndex() + 1))
        emit uploadProgress(progress.percent());

    auto* command = new CommandSendFwLineS19();
    command->setLine(file->currentLine());
    bool accepted = false;
    if (m_engine->send(command, &accepted, m_timings.lineReplyMs) != CommandEngine::Written) {
        if (accepted)
            m_engine->takeCommand();
        command->setParent(this);
        command->deleteLater();
        finish(0);
    }
}

// Called after the last line, on the closing line and on the timer. The closing line gives
// success, an elapsed wait gives failure, and with neither the wait begins.
void StandardFirmwareUploader::checkFinished()
{
    if (m_state == Finished)
        return;
    if (m_completionReported) {
        finish(1);
        return;
    }
    if (!m_finishWaitElapsed) {
        m_finishTimer->start(m_timings.finishWaitMs);
        return;
    }
    finish(0);
}

void StandardFirmwareUploader::onFinishTimer()
{
    // Set before the check, which would otherwise start the wait anew.
    m_finishWaitElapsed = true;
    checkFinished();
}

void StandardFirmwareUploader::handleLine(const QByteArray& line)
{
    if (line != kComplete)
        return;
    // Set first, since checkFinished reads it and then finishes with 1 at once, even if the wait
    // never began.
    m_completionReported = true;
    checkFinished();
}

void StandardFirmwareUploader::onInterfaceDisconnected()
{
    if (m_state != Finished)
        finish(0);
}

void StandardFirmwareUploader::discardCommand()
{
    if (Command* command = m_engine->takeCommand()) {
        command->setParent(this);
        command->deleteLater();
    }
}

void StandardFirmwareUploader::finish(int result)
{
    // Set first, so that whatever the steps below set off finds the upload over.
    m_state = Finished;
    m_finishTimer->stop();
    m_engine->disconnectReadyRead();
    // A command still in flight would keep the link in the engine, and its
    // late resends would reach the next upload's link.
    discardCommand();
    const auto released = m_engine->releaseInterface();
    if (released.second) {
        // The deletion waits for the event loop, so the base class drops its pointer before the
        // link is gone.
        released.second->deleteLater();
        AbstractFirmwareUploader::setInterface(nullptr);
    }
    // Emitted last, so a slot that starts the next upload finds the old link released. A directly
    // connected slot can still close that link, as it is not deleted yet.
    emit uploadFinished(result);
}

} // namespace Common::Communication

#include "moc_StandardFirmwareUploader.cpp"
