#pragma once

#include <QByteArrayList>

namespace Ryn::Fg {

// Told how a request for the SD card's file list ended.
class IFileListReceiver
{
public:
    virtual ~IFileListReceiver() = default;
    virtual void fileListRead(const QByteArrayList& names) = 0;
    virtual void fileListFailed() = 0;
};

} // namespace Ryn::Fg
