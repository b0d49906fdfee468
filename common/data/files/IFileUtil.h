#pragma once

#include <QString>

class QIODevice;

namespace Common {

// One file chosen by the user and read or written whole.
class IFileUtil
{
public:
    virtual ~IFileUtil() = default;
    // Asks for the path and opens the file; false when cancelled or not opened.
    virtual bool open(bool text) = 0;
    virtual QIODevice* device() = 0;
    // False when written data could not be stored in full.
    virtual bool close() = 0;
    // The path chosen by open(); empty before it or when cancelled.
    virtual QString path() const = 0;
};

} // namespace Common
