#pragma once

#include <QtGlobal>

namespace Common {

// The progress of one long read or write of a file. The window keeps
// processing its events meanwhile, and the user may cancel.
class IFileProgress
{
public:
    virtual ~IFileProgress() = default;
    // A stretch of work of `total` units (bytes, rows) begins.
    virtual void start(qint64 total) = 0;
    // `done` units of it are done; false once the user cancelled.
    virtual bool advance(qint64 done) = 0;
    virtual void finish() = 0;
};

} // namespace Common
