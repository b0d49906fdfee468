#pragma once

#include "common/data/csv/CsvFormat.h"

#include <QStringList>

#include <memory>

namespace Common {
class IFilePathGetter;
class IFileProgress;
class IFileWrapper;
} // namespace Common

namespace Common::CSV {

class ILineIterator;
class StreamWriter;

// One save of metadata, header and rows to a CSV file chosen by the user.
class Saver
{
public:
    enum Error : int {
        None = 0,
        NoLineIterator = 1,
        CannotOpen = 2,
        WriteFailed = 3,
        SeparatorConflict = 4,
    };

    // `progress` (when given) shows the formatting and the writing, which
    // the user may cancel there.
    Saver(std::shared_ptr<IFileWrapper> file, std::shared_ptr<IFilePathGetter> pathGetter,
          std::shared_ptr<IFileProgress> progress = nullptr);

    void setLineIterator(ILineIterator* iterator);
    void setHeader(const QStringList& header);
    void setMetaData(const MetaDataList& metaData);
    void setSeparator(const QString& separator);
    void setCheckSeparator(bool check);

    // False when cancelled in either dialog (error None) or failed; a failed
    // or cancelled save leaves an existing file as it was.
    bool save();
    int error() const { return m_error; }
    // The file of the last save, empty when none was chosen.
    const QString& path() const { return m_path; }
    // Why the last save could not open or write its file; empty otherwise.
    const QString& errorString() const { return m_errorString; }

    // True when some row would not split back into its cells.
    static bool hasSeparatorConflict(ILineIterator& iterator, const QString& separator);

private:
    enum class Formatted { Done, Conflict, Cancelled };

    Formatted format(StreamWriter& writer);
    // False when the user cancelled or a byte did not reach the file.
    bool write(const StreamWriter& writer, bool& cancelled);

    std::shared_ptr<IFileWrapper> m_file;
    std::shared_ptr<IFilePathGetter> m_pathGetter;
    std::shared_ptr<IFileProgress> m_progress;
    ILineIterator* m_iterator = nullptr;
    QStringList m_header;
    MetaDataList m_metaData;
    int m_error = None;
    QString m_path;
    QString m_errorString;
    QString m_separator;
    bool m_checkSeparator = true;
};

} // namespace Common::CSV
