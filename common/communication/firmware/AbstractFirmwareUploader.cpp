/*
 * Stores an uploader's inputs, passing the interface and the logger on to the handle and keeping
 * the file and the boot loader choice here.
 */
#include "common/communication/firmware/AbstractFirmwareUploader.h"

#include "common/communication/firmware/IFirmwareFileDataIterator.h"

namespace Common::Communication {

void AbstractFirmwareUploader::setInterface(CInterface* iface)
{
    m_handle.setInterface(iface);
}

void AbstractFirmwareUploader::setUseBootloader(bool use)
{
    m_useBootloader = use;
}

void AbstractFirmwareUploader::setFileIterator(std::shared_ptr<IFirmwareFileDataIterator> file)
{
    m_file = std::move(file);
}

void AbstractFirmwareUploader::setLogger(ILogger* logger)
{
    m_handle.setLogger(logger);
}

bool AbstractFirmwareUploader::hasData() const
{
    // False for a missing iterator as well as for an empty one, so callers need no null test of
    // their own.
    return m_file && !m_file->isEmpty();
}

} // namespace Common::Communication

#include "moc_AbstractFirmwareUploader.cpp"
