#pragma once

#include "common/communication/firmware/FirmwareFileDataIterator.h"

namespace Common::Communication {

// An S-record file as its lines, each kept byte for byte with its own
// terminator: those bytes are what goes on the wire. Nothing is parsed or
// filtered; the boot loader judges the records.
class S19FirmwareFileDataIterator : public FirmwareFileDataIterator
{
public:
    explicit S19FirmwareFileDataIterator(const QByteArray& fileBytes);
};

} // namespace Common::Communication
