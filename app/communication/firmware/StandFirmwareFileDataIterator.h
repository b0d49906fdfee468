#pragma once

#include "common/communication/firmware/FirmwareFileDataIterator.h"

namespace Ryn {

// A stand firmware file cut into blocks of exactly 1024 bytes, the last one
// filled up with 0x00.
class StandFirmwareFileDataIterator : public Common::Communication::FirmwareFileDataIterator
{
public:
    static constexpr int kBlockSize = 1024;

    explicit StandFirmwareFileDataIterator(const QByteArray& fileBytes);
};

} // namespace Ryn
