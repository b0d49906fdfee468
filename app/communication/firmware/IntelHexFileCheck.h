#pragma once

#include "common/communication/firmware/FirmwareFileFault.h"

namespace Ryn {

// Checks a stand firmware file, Intel HEX text, whole before the transfer
// starts: every line a record of a known type whose length and checksum
// hold, at least one data record, and last the end-of-file record. None when
// it may go.
std::optional<Common::Communication::FirmwareFileFault> intelHexFileFault(const QByteArray& fileBytes);

} // namespace Ryn
