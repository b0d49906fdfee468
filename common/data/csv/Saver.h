#pragma once

#include "common/data/csv/CsvFormat.h"

#include <QStringList>

#include <memory>

namespace Common {
class IFilePathGetter;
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

    Saver(std::shared_ptr<IFileWrapper> file, std::shared_ptr<IFilePathGetter> pathGetter);

    void setLineIterator(ILineIterator* iterator);
    void setHeader(const QStringList& header);
    void setMetaData(const MetaDataList& metaData);
    void setSeparator(const QString& separator);
    void setCheckSeparator(bool check);

    // False when cancelled (error None) or failed; a failed save leaves an
    // existing file as it was.
    bool save();
    int error() const { return m_error; }

    // True when some row would not split back into its cells.
    static bool hasSeparatorConflict(ILineIterator& iterator, const QString& separator);

private:
    // False when a row would not split back into its cells.
    bool format(StreamWriter& writer);

    std::shared_ptr<IFileWrapper> m_file;
    std::shared_ptr<IFilePathGetter> m_pathGetter;
    ILineIterator* m_iterator = nullptr;
    QStringList m_header;
    MetaDataList m_metaData;
    int m_error = None;
    QString m_separator;
    bool m_checkSeparator = true;
};

} // namespace Common::CSV
