#include "common/communication/firmware/OfflineFirmwareWorker.h"

#include "common/communication/firmware/IOFirmwareUploader.h"
#include "common/communication/links/CRS232.h"

namespace Common::Communication {

OfflineFirmwareWorker::OfflineFirmwareWorker(IOFirmwareUploader* uploader,
                                             const ConnectionInfo& connection, QObject* parent)
    : QObject(parent), m_connection(connection), m_uploader(uploader)
{
}

bool OfflineFirmwareWorker::createInterface()
{
    // No network offline upload: a broken device is reached on its port only.
    if (!m_connection.hasSerial())
        return false;
    const SerialConnectionInfo serial = m_connection.serial();
    m_interface = new CRS232(serial.portName(), serial.baudRate(), QString(), this);
    return m_interface->open();
}

void OfflineFirmwareWorker::start()
{
    if (!createInterface()) {
        emit startFailed();
        return;
    }
    // The port drops whatever it reads during its settling pause: a boot
    // loader's reply to a request written before it reports ready is lost.
    connect(m_interface.data(), &CInterface::stateChanged, this,
            &OfflineFirmwareWorker::onInterfaceState);
}

void OfflineFirmwareWorker::onInterfaceState(InterfaceState state)
{
    disconnect(m_interface.data(), &CInterface::stateChanged, this,
               &OfflineFirmwareWorker::onInterfaceState);
    if (state != InterfaceReady) {
        emit startFailed();
        return;
    }
    connect(m_uploader, &IOFirmwareUploader::uploadFinished, this,
            &OfflineFirmwareWorker::onUploadFinish);
    m_uploader->setInterface(m_interface);
    m_uploader->start();
}

void OfflineFirmwareWorker::onUploadFinish()
{
    if (m_interface)
        m_interface->close();
}

} // namespace Common::Communication

#include "moc_OfflineFirmwareWorker.cpp"
