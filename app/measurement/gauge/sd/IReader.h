#pragma once

namespace Ryn::Fg::Sd {

class IDataReceiver;

// Opens the SD-card dialog and returns when it has been closed; a file the
// user takes goes to the receiver.
class IReader
{
public:
    virtual ~IReader() = default;
    virtual void read(IDataReceiver& receiver) = 0;
};

} // namespace Ryn::Fg::Sd
