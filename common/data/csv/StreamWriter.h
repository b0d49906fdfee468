#pragma once

#include "common/data/csv/CsvFormat.h"

#include <QByteArray>

class QIODevice;

namespace Common::CSV {

// Builds the bytes of one CSV file (UTF-8, "\n" line ends) in memory, in
// one pass over the rows, and hands them to the device in one write.
class StreamWriter
{
public:
    explicit StreamWriter(const QString& separator = kDefaultSeparator);

    void writeMetaData(const MetaDataList& metaData);
    void writeEmptyLines(int count);
    void writeHeader(const QStringList& cells);
    // With checkSplit, a row that would not split back into its cells (see
    // cellsSplitBack) is refused and nothing of it is written.
    bool writeLine(const QStringList& cells, bool checkSplit);

    const QByteArray& bytes() const { return m_bytes; }

private:
    void appendCells(const QStringList& cells);
    void appendText(QStringView text);

    QString m_separator;
    QByteArray m_bytes;
};

} // namespace Common::CSV
