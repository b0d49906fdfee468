#pragma once

namespace Ryn::Fg::Sd {

struct SdFileData;

// Takes a file of the SD card as the gauge tab's run data ("Use file data").
// The tab may first ask whether its current run may be discarded.
class IDataReceiver
{
public:
    virtual ~IDataReceiver() = default;
    virtual void receive(const SdFileData& data) = 0;
};

} // namespace Ryn::Fg::Sd
