#pragma once

#include <QByteArrayList>

namespace Ryn::Fg::Sd {

// Told how a request for one file of the SD card ended.
class IFileDataReceiver
{
public:
    virtual ~IFileDataReceiver() = default;
    virtual void fileDataRead(const QByteArrayList& lines) = 0;
    virtual void fileDataFailed() = 0;
};

} // namespace Ryn::Fg::Sd
