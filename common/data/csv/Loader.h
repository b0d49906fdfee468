#pragma once

#include "common/data/csv/LoadError.h"

#include <QMap>
#include <QString>

#include <memory>

namespace Common {
class IFilePathGetter;
class IFileProgress;
class IFileWrapper;
} // namespace Common

namespace Common::CSV {

class IHeaderHandler;
class ILineHandler;

// One load of one CSV file chosen by the user, with its progress shown
// (when one is given) and cancellable there.
class Loader
{
public:
    Loader(std::shared_ptr<IFileWrapper> file, std::shared_ptr<IFilePathGetter> pathGetter,
           ILineHandler& lineHandler, IHeaderHandler& headerHandler, bool readMetaDataFirst,
           const QString& separator, std::shared_ptr<IFileProgress> progress = nullptr);

    // False when cancelled in either dialog (code None), when the file is no
    // regular file, cannot be opened or its read ends early (CannotOpen),
    // when a line was refused, or when the file holds no data row.
    bool load();

    const LoadError& error() const { return m_error; }
    const QMap<QString, QString>& metaData() const { return m_metaData; }

private:
    void cannotOpen(const QString& path, const QString& reason);

    std::shared_ptr<IFileWrapper> m_file;
    std::shared_ptr<IFilePathGetter> m_pathGetter;
    ILineHandler& m_lineHandler;
    IHeaderHandler& m_headerHandler;
    bool m_readMetaDataFirst;
    QString m_separator;
    std::shared_ptr<IFileProgress> m_progress;
    LoadError m_error;
    QMap<QString, QString> m_metaData;
};

} // namespace Common::CSV
