/*
 * Common base of the uploaders: it takes the interface, logger, file and boot loader choice
 * through its setters and leaves the transfer itself to derived classes, which read them back
 * through the accessors.
 */
#pragma once

#include "common/communication/firmware/IOFirmwareUploader.h"
#include "common/communication/firmware/InterfaceHandle.h"

namespace Common::Communication {

class AbstractFirmwareUploader : public IOFirmwareUploader
{
    Q_OBJECT
public:
    using IOFirmwareUploader::IOFirmwareUploader;

    void setInterface(CInterface* iface) override;
    void setUseBootloader(bool use) override;
    void setFileIterator(std::shared_ptr<IFirmwareFileDataIterator> file) override;
    void setLogger(ILogger* logger) override;

    InterfaceHandle& handle() { return m_handle; }

protected:
    bool useBootloader() const { return m_useBootloader; }
    const std::shared_ptr<IFirmwareFileDataIterator>& fileIterator() const { return m_file; }
    // A file to upload must hold at least one line.
    bool hasData() const;

private:
    bool m_useBootloader = false;
    // Shared with other holders of the pointer, who also share its read position. Null until a
    // file is set.
    std::shared_ptr<IFirmwareFileDataIterator> m_file;
    InterfaceHandle m_handle;
};

} // namespace Common::Communication
