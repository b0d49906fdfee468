#pragma once

class QIODevice;
class QString;

namespace Common {

// One file opened for a single read or write.
class IFileWrapper
{
public:
    virtual ~IFileWrapper() = default;
    virtual bool open(const QString& path, bool text) = 0;
    // False when the data did not reach the file in full; a writer then
    // leaves the file as it was before the write.
    virtual bool close() = 0;
    // Ends the work without keeping it: a writer leaves the file as it was.
    virtual void discard() { close(); }
    virtual QIODevice* device() = 0;
};

} // namespace Common
