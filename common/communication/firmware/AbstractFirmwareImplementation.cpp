#include "common/communication/firmware/AbstractFirmwareImplementation.h"

#include "common/data/files/regular/RegularFile.h"

#include <QFile>

namespace Common {

AbstractFirmwareImplementation::AbstractFirmwareImplementation(int fileType, bool offersBootloader)
    : m_fileType(fileType), m_offersBootloader(offersBootloader)
{
}

bool AbstractFirmwareImplementation::uploadFile(const QString& path)
{
    // A FIFO would hold the window in the open, a device would be read
    // without end.
    QFile file(path);
    if (!openRegularFile(file, QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    file.close();
    return uploadData(bytes);
}

void AbstractFirmwareImplementation::setProgressReceiver(IFirmwareProgressReceiver* receiver)
{
    m_relay.setReceiver(receiver);
}

void AbstractFirmwareImplementation::setConnectionInfo(const Communication::ConnectionInfo& connection)
{
    m_connection = connection;
}

} // namespace Common
