#include "common/data/csv/StreamWriter.h"

namespace Common::CSV {

void StreamWriter::setDevice(QIODevice* device)
{
    m_stream.setDevice(device);
    m_stream.setCodec("UTF-8");
}

void StreamWriter::setSeparator(const QString& separator)
{
    m_separator = separator;
}

bool StreamWriter::writeMetaData(const MetaDataList& metaData)
{
    QString text;
    for (const auto& [name, value] : metaData)
        text += name + kMetaDataSeparator + escapeMetaValue(value) + m_lineEnd;
    return writeRaw(text);
}

bool StreamWriter::writeEmptyLines(int count)
{
    return writeRaw(m_lineEnd.repeated(count));
}

bool StreamWriter::writeHeader(const QStringList& cells)
{
    return writeRaw(kHeaderMark + joinCells(cells, m_separator) + m_lineEnd);
}

bool StreamWriter::writeLine(const QStringList& cells)
{
    return writeRaw(joinCells(cells, m_separator) + m_lineEnd);
}

// The stream keeps its own buffer; flushing it hands every line to the
// device at once, so a failing device shows in the status here and not only
// when the file is closed.
bool StreamWriter::writeRaw(const QString& text)
{
    m_stream << text;
    m_stream.flush();
    return m_stream.status() == QTextStream::Ok;
}

} // namespace Common::CSV
