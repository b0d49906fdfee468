#pragma once

#include <QString>

class QByteArray;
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
    // Writes every byte to the opened file and keeps them; on any failure the
    // file stays as it was and the user is told the file and the cause.
    virtual bool writeWhole(const QByteArray& bytes) = 0;
    // The file was read or written in full: its folder is remembered.
    virtual void confirm() = 0;
    // The path chosen by open(); empty before it or when cancelled.
    virtual QString path() const = 0;
};

} // namespace Common
