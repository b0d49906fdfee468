/*
 * Loads a firmware file whole and hands out its bytes after the device's format check has passed
 * them. The setters store what the upload needs later.
 */
#include "common/communication/firmware/AbstractFirmwareImplementation.h"

#include "common/data/files/regular/RegularFile.h"
#include "common/data/files/regular/SystemErrorText.h"

#include <QFile>
#include <QFileInfo>

namespace Common {

AbstractFirmwareImplementation::AbstractFirmwareImplementation(int fileType, bool offersBootloader,
                                                               Communication::FirmwareFileCheck check)
    : m_fileType(fileType), m_check(check), m_offersBootloader(offersBootloader)
{
}

std::optional<QByteArray> AbstractFirmwareImplementation::readFile(const QString& path,
                                                                   QString& refusal) const
{
    // A FIFO would hold the window in the open, a device would be read
    // without end.
    QFile file(path);
    // Opening and the regular-file test are one step, before any byte is read.
    if (!openRegularFile(file, QIODevice::ReadOnly)) {
        // The system's error text is used when the path is a regular file that would not open;
        // otherwise the reason names what kind of path it is.
        refusal = QFileInfo(path).isFile() ? translatedSystemError(file.errorString())
                                           : notRegularFileReason(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns the bytes it got even when reading broke off, so the error state must be
    // asked before a partial image is taken for the file.
    if (file.error() != QFileDevice::NoError) {
        refusal = translatedSystemError(file.errorString());
        return std::nullopt;
    }
    file.close();
    if (m_check) {
        if (const auto fault = m_check(bytes)) {
            refusal = fault->text();
            return std::nullopt;
        }
    }
    return bytes;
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
