#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QThread;

namespace Common::Communication {

class ConnectionInfo;
class FirmwareProgressBroker;
class IFirmwareFileDataIterator;
class IFirmwareUploaderFactory;
class IOFirmwareUploader;
class OfflineFirmwareWorker;

// Uploads firmware through a serial port of its own, without a connected
// device, in a worker thread per upload. One upload at a time.
class OfflineFirmwareUploader : public QObject
{
    Q_OBJECT
public:
    explicit OfflineFirmwareUploader(QObject* parent = nullptr);
    ~OfflineFirmwareUploader() override;

    bool startUpload(std::shared_ptr<IFirmwareFileDataIterator> file,
                     IFirmwareUploaderFactory& factory, const ConnectionInfo& connection,
                     bool useBootloader, FirmwareProgressBroker* receiver);

    // The running upload gives up while it still waits for the device
    // (IOFirmwareUploader::requestCancel); false when it cannot.
    bool cancel();
    bool isRunning() const { return m_running; }
    QThread* workerThread() const { return m_thread; }
    OfflineFirmwareWorker* worker() const { return m_worker; }
    IOFirmwareUploader* uploader() const { return m_uploader; }

private slots:
    void onUploadFinish(int status);
    void onStartFail();

private:
    void cleanUp();

    QThread* m_thread = nullptr;
    OfflineFirmwareWorker* m_worker = nullptr;
    IOFirmwareUploader* m_uploader = nullptr;
    QPointer<FirmwareProgressBroker> m_receiver;
    bool m_running = false;
};

} // namespace Common::Communication
