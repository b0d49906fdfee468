#pragma once

namespace Common::Communication {

class IOFirmwareUploader;

class IFirmwareUploaderFactory
{
public:
    virtual ~IFirmwareUploaderFactory() = default;

    // A new uploader without parent; the caller owns it.
    virtual IOFirmwareUploader* create() = 0;
};

} // namespace Common::Communication
