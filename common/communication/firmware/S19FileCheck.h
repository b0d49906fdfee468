#pragma once

#include "common/communication/firmware/FirmwareFileFault.h"

namespace Common::Communication {

// Checks an S-record file whole before the device is asked into its boot
// loader: every line a record of a known type whose length byte and checksum
// hold, at least one data record (S1, S2 or S3), and last an end record (S7,
// S8 or S9). None when it may go.
std::optional<FirmwareFileFault> s19FileFault(const QByteArray& fileBytes);

} // namespace Common::Communication
