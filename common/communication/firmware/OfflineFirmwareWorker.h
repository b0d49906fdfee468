#pragma once

#include "common/communication/links/CInterface.h"
#include "common/communication/records/ConnectionInfo.h"

#include <QObject>
#include <QPointer>

namespace Common::Communication {

class IOFirmwareUploader;

// Runs in the offline upload's own thread: opens the serial port and, once
// the port reports ready, hands it to the uploader.
class OfflineFirmwareWorker : public QObject
{
    Q_OBJECT
public:
    OfflineFirmwareWorker(IOFirmwareUploader* uploader, const ConnectionInfo& connection,
                          QObject* parent = nullptr);

    CInterface* interface() const { return m_interface; }

signals:
    void startFailed();

public slots:
    void start();
    void onUploadFinish();

private:
    bool createInterface();
    void onInterfaceState(Common::Communication::InterfaceState state);

    ConnectionInfo m_connection;
    IOFirmwareUploader* m_uploader;
    QPointer<CInterface> m_interface;
};

} // namespace Common::Communication
