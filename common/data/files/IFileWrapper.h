#pragma once

#include <QString>
#include <QtGlobal>

class QByteArray;
class QIODevice;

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
    // Writes every byte and keeps them; false when any did not reach the
    // file, which then stays as it was. A reader writes nothing.
    virtual bool writeWhole(const QByteArray& bytes)
    {
        Q_UNUSED(bytes)
        discard();
        return false;
    }
    // Why the last open, write or close failed; empty when nothing says.
    virtual QString errorString() const { return {}; }
};

} // namespace Common
