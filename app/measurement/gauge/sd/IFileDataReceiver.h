#pragma once

#include <QByteArrayList>

namespace Ryn::Fg::Sd {

// Told how far a request for one file of the SD card has come, and how it ended.
class IFileDataReceiver
{
public:
    virtual ~IFileDataReceiver() = default;
    // linesExpected -1 while the file's count is unknown.
    virtual void fileDataProgress(int linesReceived, int linesExpected) = 0;
    virtual void fileDataRead(const QByteArrayList& lines) = 0;
    virtual void fileDataFailed() = 0;
};

} // namespace Ryn::Fg::Sd
