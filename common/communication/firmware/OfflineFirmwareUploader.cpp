/*
 * Runs one upload in a thread made for it. startUpload builds thread, uploader and worker, wires
 * them and starts the thread, whose started signal sets the worker going. Results come back as
 * queued signals to this object and the receiver, a failed start through onStartFail. Both ends
 * lead to cleanUp, which stops the thread and clears the members, so that the next upload may
 * start.
 */
#include "common/communication/firmware/OfflineFirmwareUploader.h"

#include "common/communication/firmware/FirmwareProgressBroker.h"
#include "common/communication/firmware/IFirmwareFileDataIterator.h"
#include "common/communication/firmware/IFirmwareUploaderFactory.h"
#include "common/communication/firmware/IOFirmwareUploader.h"
#include "common/communication/firmware/OfflineFirmwareWorker.h"

#include <QThread>

namespace Common::Communication {

OfflineFirmwareUploader::OfflineFirmwareUploader(QObject* parent) : QObject(parent) {}

OfflineFirmwareUploader::~OfflineFirmwareUploader()
{
    cleanUp();
}

bool OfflineFirmwareUploader::startUpload(std::shared_ptr<IFirmwareFileDataIterator> file,
                                          IFirmwareUploaderFactory& factory,
                                          const ConnectionInfo& connection, bool useBootloader,
                                          FirmwareProgressBroker* receiver)
{
    // A refusal returns before anything is made, and the receiver hears nothing of it.
    if (m_running || !file || file->isEmpty())
        return false;
    m_running = true;
    m_receiver = receiver;
    m_thread = new QThread(this);
    m_uploader = factory.create();
    m_worker = new OfflineFirmwareWorker(m_uploader, connection);
    // The worker emits this from its own thread, so the automatic connection queues the call, and
    // cleanUp can wait for that thread from here.
    connect(m_worker, &OfflineFirmwareWorker::startFailed, this,
            &OfflineFirmwareUploader::onStartFail);
    m_uploader->setUseBootloader(useBootloader);
    m_uploader->setFileIterator(std::move(file));
    m_uploader->moveToThread(m_thread);
    m_worker->moveToThread(m_thread);
    // Deleted in their own thread as it ends, before the clean-up's wait returns.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::finished, m_uploader, &QObject::deleteLater);

    connect(m_uploader, &IOFirmwareUploader::uploadFinished, this,
            &OfflineFirmwareUploader::onUploadFinish, Qt::QueuedConnection);
    if (receiver) {
        // The slot above may run first, but its cleanUp waits for the thread, so by then this call
        // has been posted too.
        connect(m_uploader, &IOFirmwareUploader::uploadFinished, receiver,
                &FirmwareProgressBroker::onFinish, Qt::QueuedConnection);
        connect(m_uploader, &IOFirmwareUploader::uploadProgress, receiver,
                &FirmwareProgressBroker::onProgress, Qt::QueuedConnection);
        connect(m_uploader, &IOFirmwareUploader::uploadState, receiver,
                &FirmwareProgressBroker::onStateChange, Qt::QueuedConnection);
    }
    connect(m_thread, &QThread::started, m_worker, &OfflineFirmwareWorker::start);
    m_thread->start(QThread::InheritPriority);
    return true;
}

bool OfflineFirmwareUploader::cancel()
{
    return m_running && m_uploader && m_uploader->requestCancel();
}

void OfflineFirmwareUploader::onUploadFinish(int)
{
    cleanUp();
}

void OfflineFirmwareUploader::onStartFail()
{
    if (!m_running)
        return;
    // Taken before cleanUp clears m_receiver; as a QPointer it turns null if the broker is deleted
    // meanwhile.
    const QPointer<FirmwareProgressBroker> receiver = m_receiver;
    cleanUp();
    // The receiver expects one result per started upload; without it the
    // dialog would wait for good.
    if (receiver)
        receiver->onFinish(0);
}

void OfflineFirmwareUploader::cleanUp()
{
    if (!m_running)
        return;
    // quit only ends the thread's event loop: a slot still running there finishes first, and wait
    // blocks this thread until then.
    m_thread->quit();
    m_thread->wait();
    m_thread->deleteLater();
    m_thread = nullptr;
    m_worker = nullptr;
    m_uploader = nullptr;
    m_receiver = nullptr;
    m_running = false;
}

} // namespace Common::Communication

#include "moc_OfflineFirmwareUploader.cpp"
