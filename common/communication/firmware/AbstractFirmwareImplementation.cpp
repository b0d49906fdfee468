#include "common/communication/firmware/AbstractFirmwareImplementation.h"

#include <QFile>

namespace Common {

AbstractFirmwareImplementation::AbstractFirmwareImplementation(int fileType, bool offersBootloader)
    : m_fileType(fileType), m_offersBootloader(offersBootloader)
{
}

bool AbstractFirmwareImplementation::uploadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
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
