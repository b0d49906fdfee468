#pragma once

#include <QByteArray>

namespace Common::Communication {

// A firmware file seen as a list of lines with a cursor; the first line is
// current right after construction.
class IFirmwareFileDataIterator
{
public:
    virtual ~IFirmwareFileDataIterator() = default;

    virtual bool isEmpty() const = 0;
    // Empty when the cursor is not on a line.
    virtual QByteArray currentLine() const = 0;
    virtual int currentIndex() const = 0;
    // False at the last line; the cursor then stays.
    virtual bool next() = 0;
    virtual int count() const = 0;
};

} // namespace Common::Communication
