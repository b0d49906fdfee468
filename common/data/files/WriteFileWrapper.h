#pragma once

#include "common/data/files/AbstractFileWrapper.h"

#include <QSaveFile>

#include <functional>

class QByteArray;

namespace Common {

// Writes a whole file through a temporary file that replaces the target only
// when close() succeeds: a failed or abandoned write leaves the old file.
class WriteFileWrapper : public AbstractFileWrapper
{
public:
    // Hands the written data to the storage device before they replace the
    // target; false with the cause when the device refuses them.
    using Sync = std::function<bool(QFileDevice& file, QString& reason)>;

    // The default sync waits for the device (syncToStorage).
    explicit WriteFileWrapper(Sync sync = {});

    bool open(const QString& path, bool text) override;
    // Commits the written data; false when any write or the commit failed.
    bool close() override;
    // Drops what was written; the target keeps its old contents.
    void discard() override;

    // Writes every byte and commits them; on any shortfall nothing replaces
    // the target and the temporary file goes.
    bool writeWhole(const QByteArray& bytes) override;
    // Why the last open, write or commit failed.
    QString errorString() const override;

protected:
    QFileDevice& file() override;

private:
    QSaveFile m_file;
    Sync m_sync;
    // A cancelled write forgets its cause; the first failure is kept here.
    QString m_failure;
};

} // namespace Common
