#pragma once

#include <QtGlobal>

namespace Ryn::Communication::Stand {

// How the last run of a stand request ended.
struct ExecStatus
{
    enum Kind : quint32 {
        Failed = 0,       // an error reply without a device error type
        TimedOut = 1,     // or any other result than success and failure
        DeviceError = 2,  // `code` holds the stand's error type
        NotSent = 3,      // the device refused the command
        None = 4,
        Dropped = 5,      // given up unsent or on its way for a stop
    };
    static constexpr quint32 kNoDeviceError = 8;

    quint32 code = kNoDeviceError;
    quint32 kind = None;

    bool operator==(const ExecStatus& other) const
    {
        return code == other.code && kind == other.kind;
    }
    bool operator!=(const ExecStatus& other) const { return !(*this == other); }
};

} // namespace Ryn::Communication::Stand
