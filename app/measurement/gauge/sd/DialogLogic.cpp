/*
 * Drives the SD dialog as a state machine in which only Idle accepts a request. A request moves to
 * ReadingList or ReadingData, the broker's callback shows the outcome and returns to Idle, and a
 * cancelled file read passes through Cancelling on the way. Callbacks that do not fit the current
 * state are ignored. State changes go through enter, which also sets the dialog's buttons. A hold
 * reported by the broker blocks requests even in Idle.
 */
#include "app/measurement/gauge/sd/DialogLogic.h"

#include "app/measurement/gauge/sd/DialogSdFile.h"
#include "app/measurement/gauge/sd/FileDialogLogic.h"
#include "app/measurement/gauge/sd/IBroker.h"
#include "app/measurement/gauge/sd/IDialog.h"

#include <utility>

namespace Ryn::Fg::Sd {

DialogLogic::DialogLogic(const Common::IFileUtilFactory& files, IDataReceiver& receiver,
                         IBroker& broker)
    : m_files(files), m_receiver(receiver), m_broker(broker)
{
    m_broker.setHoldListener([this] { onHoldChanged(); });
}

DialogLogic::~DialogLogic()
{
    // The listener captures this, so it must be gone before the object is.
    m_broker.setHoldListener({});
}

void DialogLogic::setDialog(IDialog* dialog)
{
    m_dialog = dialog;
}

void DialogLogic::start()
{
    readFileList();
}

bool DialogLogic::showHold()
{
    const IBroker::Hold hold = m_broker.hold();
    if (hold == IBroker::Hold::None)
        return false;
    m_held = true;
    // The state stays as it is; enter is called to turn the controls off for the hold.
    enter(m_state);
    showStatus(hold == IBroker::Hold::NoGauge ? SdTrProvider::NoGauge : SdTrProvider::Cancelling);
    return true;
}

void DialogLogic::onHoldChanged()
{
    // With a request outstanding nothing is done here: its end calls enter(Idle), which asks for
    // the hold again.
    if (m_state != Idle)
        return;
    if (showHold())
        return;
    enter(Idle);
    // Cleared before reading, so one hold leads to one automatic list read.
    if (std::exchange(m_held, false))
        readFileList();
}

void DialogLogic::readFileList()
{
    if (m_state != Idle || showHold())
        return;
    showStatus(SdTrProvider::ReadingList);
    enter(ReadingList);
    if (m_dialog)
        m_dialog->setFileList({});
    // The state must be ReadingList by now, or fileListFailed would ignore this call and show
    // nothing.
    if (!m_broker.requestFileList(*this))
        fileListFailed();
}

void DialogLogic::readFileData(const QByteArray& name)
{
    if (m_state != Idle || showHold())
        return;
    m_fileName = name;
    enter(ReadingData);
    showStatus(SdTrProvider::ReadingData);
    showReadProgress(true);
    if (!m_broker.requestFileData(*this, name))
        fileDataFailed();
}

void DialogLogic::cancelFileData()
{
    if (m_state != ReadingData || m_previewOpen)
        return;
    enter(Cancelling);
    showStatus(SdTrProvider::Cancelling);
    // Idle comes back only with the file's outcome, through fileDataRead or fileDataFailed.
    m_broker.cancelFileData();
}

void DialogLogic::fileListRead(const QByteArrayList& names)
{
    if (m_state != ReadingList)
        return;
    showStatus(names.isEmpty() ? SdTrProvider::NoFiles : SdTrProvider::ListFinished);
    if (m_dialog)
        m_dialog->setFileList(names);
    enter(Idle);
}

void DialogLogic::fileListFailed()
{
    if (m_state != ReadingList)
        return;
    showStatus(SdTrProvider::ListFailed);
    enter(Idle);
}

void DialogLogic::fileDataProgress(int linesReceived, int linesExpected)
{
    if ((m_state == ReadingData || m_state == Cancelling) && !m_previewOpen && m_dialog)
        m_dialog->setReadProgress(linesReceived, linesExpected);
}

void DialogLogic::fileDataRead(const QByteArrayList& lines)
{
    // A file that arrives complete after the cancel is dropped all the same, without a preview.
    if (m_state == Cancelling) {
        endCancelling();
        return;
    }
    if (m_state != ReadingData || m_previewOpen)
        return;
    showReadProgress(false);
    showStatus(SdTrProvider::DataFinished);
    // The state stays ReadingData through the modal loop, so new requests and hold changes are
    // turned away until the preview closes.
    m_previewOpen = true;
    {
        // Declared before the preview, which keeps a reference to it and is destroyed first.
        FileDialogLogic logic(m_files, m_receiver, m_fileName, lines);
        DialogSdFile preview(logic, m_dialog ? m_dialog->widget() : nullptr);
        preview.exec();
    }
    m_previewOpen = false;
    enter(Idle);
}

void DialogLogic::fileDataFailed()
{
    if (m_state == Cancelling) {
        endCancelling();
        return;
    }
    if (m_state != ReadingData || m_previewOpen)
        return;
    showReadProgress(false);
    showStatus(SdTrProvider::DataFailed);
    enter(Idle);
}

void DialogLogic::endCancelling()
{
    showReadProgress(false);
    showStatus(SdTrProvider::DataCancelled);
    enter(Idle);
}

void DialogLogic::enter(State state)
{
    m_state = state;
    if (m_dialog) {
        m_dialog->setControlsEnabled(state == Idle && m_broker.hold() == IBroker::Hold::None);
        m_dialog->setCancelEnabled(state == ReadingData);
    }
}

void DialogLogic::showReadProgress(bool shown)
{
    if (!m_dialog)
        return;
    m_dialog->showReadProgress(shown);
    // -1 stands for a length not known yet; DialogSdCard shows a busy bar for it.
    if (shown)
        m_dialog->setReadProgress(0, -1);
}

void DialogLogic::showStatus(SdTrProvider::Key key)
{
    if (m_dialog)
        m_dialog->setStatusText(m_texts.translate(key));
}

} // namespace Ryn::Fg::Sd
