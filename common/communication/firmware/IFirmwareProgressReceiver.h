#pragma once

namespace Common {

// The firmware dialog's side of an upload: progress, state and exactly one
// result per started upload.
class IFirmwareProgressReceiver
{
public:
    virtual ~IFirmwareProgressReceiver() = default;

    virtual void setProgress(int percent) = 0;
    virtual void setFinished(int result) = 0;
    virtual void setState(int code) = 0;
};

} // namespace Common
