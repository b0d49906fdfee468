#pragma once

#include <QByteArray>

#include <functional>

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

    // What keeps the gauge from taking a request now.
    enum class Hold { None, NoGauge, CalledOffFileComing };
    virtual Hold hold() const { return Hold::None; }
    // Called whenever hold() may tell otherwise; an empty function stops it.
    virtual void setHoldListener(std::function<void()> listener) { (void)listener; }
};

} // namespace Ryn::Fg::Sd
