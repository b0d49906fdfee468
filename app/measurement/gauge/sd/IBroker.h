#pragma once

#include <QByteArray>

namespace Ryn::Fg {
class IFileListReceiver;
}

namespace Ryn::Fg::Sd {

class IFileDataReceiver;

// Sends one SD request and routes its outcome to the receiver given with it.
// False: the request was refused and nothing will arrive.
class IBroker
{
public:
    virtual ~IBroker() = default;
    virtual bool requestFileList(IFileListReceiver& receiver) = 0;
    virtual bool requestFileData(IFileDataReceiver& receiver, const QByteArray& name) = 0;
    // Calls off the file request under way; its outcome still comes.
    virtual void cancelFileData() = 0;
};

} // namespace Ryn::Fg::Sd
