#pragma once

#include "common/data/files/AbstractFileWrapper.h"

#include <QSaveFile>

namespace Common {

// Writes a whole file through a temporary file that replaces the target only
// when close() succeeds: a failed or abandoned write leaves the old file.
class WriteFileWrapper : public AbstractFileWrapper
{
public:
    bool open(const QString& path, bool text) override;
    // Commits the written data; false when any write or the commit failed.
    bool close() override;
    // Drops what was written; the target keeps its old contents.
    void discard() override;

protected:
    QFileDevice& file() override;

private:
    QSaveFile m_file;
};

} // namespace Common
