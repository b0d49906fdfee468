/*
 * Passes requests for the file list or one file's data to the SD interface and routes the answers
 * back. A request stores its receiver, the answer arrives later as a queued signal, and the slot
 * takes the receiver out before calling it. Names come one signal at a time and gather in m_names
 * until the finish signal. Receivers are plain pointers, so one must live until its outcome has
 * come.
 */
#include "app/measurement/gauge/sd/Broker.h"

#include "app/communication/gaugeview/AbstractSdInterface.h"
#include "app/measurement/gauge/sd/IFileDataReceiver.h"
#include "app/measurement/gauge/sd/IFileListReceiver.h"

#include <utility>

namespace Ryn::Fg::Sd {

Broker::Broker(AbstractSdInterface& sd, QObject* parent) : QObject(parent), m_sd(sd)
{
    // Queued: the gauge controller finishes its own step before the dialog
    // acts on the outcome (the preview runs a modal loop of its own).
    connect(&sd, &AbstractSdInterface::sdFileNameEntry, this, &Broker::onFileNameEntry,
            Qt::QueuedConnection);
    // Queued like the entries, so the finish is delivered after the names emitted before it.
    connect(&sd, &AbstractSdInterface::sdFileNameReadFinish, this, &Broker::onFileNameReadFinish,
            Qt::QueuedConnection);
    connect(&sd, &AbstractSdInterface::sdFileData, this, &Broker::onFileData,
            Qt::QueuedConnection);
    connect(&sd, &AbstractSdInterface::sdFileProgress, this, &Broker::onFileProgress,
            Qt::QueuedConnection);
    connect(
        &sd, &AbstractSdInterface::gaugeStateChanged, this,
        [this] {
            // Empty until a listener is set and again once DialogLogic detaches; calling an empty
            // function would throw.
            if (m_holdListener)
                m_holdListener();
        },
        Qt::QueuedConnection);
}

IBroker::Hold Broker::hold() const
{
    if (!m_sd.isConnected())
        return Hold::NoGauge;
    return m_sd.calledOffFileComing() ? Hold::CalledOffFileComing : Hold::None;
}

void Broker::setHoldListener(std::function<void()> listener)
{
    m_holdListener = std::move(listener);
}

bool Broker::requestFileList(IFileListReceiver& receiver)
{
    m_listReceiver = &receiver;
    if (m_sd.readFileList())
        return true;
    // The false return is the only answer to a request not accepted; DialogLogic turns it into a
    // failure.
    m_listReceiver = nullptr;
    return false;
}

bool Broker::requestFileData(IFileDataReceiver& receiver, const QByteArray& name)
{
    m_dataReceiver = &receiver;
    if (m_sd.readFile(name))
        return true;
    m_dataReceiver = nullptr;
    return false;
}

void Broker::cancelFileData()
{
    // The receiver stays set: DialogLogic leaves Cancelling only when the outcome of the
    // called-off file reaches it.
    m_sd.cancelReadFile();
}

void Broker::onFileNameEntry(QByteArray filename)
{
    m_names.append(filename);
}

void Broker::onFileNameReadFinish(bool success)
{
    // Names collected for no request are dropped with the outcome.
    const QByteArrayList names = std::exchange(m_names, {});
    // One outcome per request.
    IFileListReceiver* receiver = std::exchange(m_listReceiver, nullptr);
    if (!receiver)
        return;
    if (success)
        receiver->fileListRead(names);
    else
        receiver->fileListFailed();
}

void Broker::onFileData(bool success, QByteArrayList data)
{
    // Taken out before the call: fileDataRead may run a modal loop, and progress signals delivered
    // in it then find no receiver.
    IFileDataReceiver* receiver = std::exchange(m_dataReceiver, nullptr);
    if (!receiver)
        return;
    if (success)
        receiver->fileDataRead(data);
    else
        receiver->fileDataFailed();
}

void Broker::onFileProgress(int linesReceived, int linesExpected)
{
    if (m_dataReceiver)
        m_dataReceiver->fileDataProgress(linesReceived, linesExpected);
}

} // namespace Ryn::Fg::Sd

#include "moc_Broker.cpp"
