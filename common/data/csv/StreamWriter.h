#pragma once

#include "common/data/csv/CsvFormat.h"

#include <QTextStream>

class QIODevice;

namespace Common::CSV {

// Writes the lines of one CSV file. Each write reports whether the data
// reached the device.
class StreamWriter
{
public:
    void setDevice(QIODevice* device);
    void setSeparator(const QString& separator);

    bool writeMetaData(const MetaDataList& metaData);
    bool writeEmptyLines(int count);
    bool writeHeader(const QStringList& cells);
    bool writeLine(const QStringList& cells);

private:
    bool writeRaw(const QString& text);

    QString m_lineEnd = QStringLiteral("\n");
    QTextStream m_stream;
    QString m_separator = kDefaultSeparator;
};

} // namespace Common::CSV
