#include "common/data/csv/StreamReader.h"

#include "common/data/csv/CsvFormat.h"
#include "common/data/csv/IHeaderHandler.h"
#include "common/data/csv/ILineHandler.h"

namespace Common::CSV {

StreamReader::StreamReader(QIODevice* device, ILineHandler& lineHandler,
                           IHeaderHandler& headerHandler, bool readMetaDataFirst,
                           const QString& separator)
    : m_device(device)
    , m_lineHandler(lineHandler)
    , m_headerHandler(headerHandler)
    , m_separator(effectiveSeparator(separator))
    , m_readMetaDataFirst(readMetaDataFirst)
{
}

bool StreamReader::readAll()
{
    m_stream.setDevice(m_device);
    m_stream.setCodec("UTF-8");

    if (m_readMetaDataFirst) {
        while (!m_stream.atEnd()) {
            const BlockEnd end = readMetaDataLine(nextLine());
            if (end == BlockEnd::Refused)
                return false;
            if (end != BlockEnd::Continue)
                break;
        }
    }
    while (!m_stream.atEnd()) {
        if (!handleLine(nextLine()))
            return false;
    }
    return true;
}

// Only the empty line after the block is swallowed: a file without metadata
// starts with its header or its first row, and both must reach their handler.
// A value is escaped and so holds no TAB: a line with a second ";"+TAB is a
// row written with that separator, not metadata.
StreamReader::BlockEnd StreamReader::readMetaDataLine(const QString& line)
{
    if (line.isEmpty())
        return BlockEnd::Consumed;
    const int at = line.indexOf(kMetaDataSeparator);
    const bool isMetaData = !line.startsWith(kHeaderMark) && at >= 0
        && line.indexOf(kMetaDataSeparator, at + kMetaDataSeparator.size()) < 0;
    if (!isMetaData)
        return handleLine(line) ? BlockEnd::Handled : BlockEnd::Refused;

    m_metaData.insert(line.left(at).trimmed(),
                      unescapeMetaValue(line.mid(at + kMetaDataSeparator.size())));
    return BlockEnd::Continue;
}

bool StreamReader::handleLine(const QString& line)
{
    if (line.startsWith(kHeaderMark)) {
        const QString header = line.mid(1);
        // The program's own files load whatever the settings are now: the
        // first header line tells the separator they were written with.
        if (!m_headerSeen) {
            m_headerSeen = true;
            const QString written = separatorOfHeader(header, m_separator);
            if (!written.isEmpty()) {
                m_separator = written;
                m_lineHandler.useFileSeparator(written);
            }
        }
        m_headerHandler.handleHeader(header.split(m_separator, Qt::KeepEmptyParts));
        return true;
    }
    const QStringList cells =
        line.isEmpty() ? QStringList() : line.split(m_separator, Qt::KeepEmptyParts);
    if (m_lineHandler.handleLine(cells))
        return true;
    m_refusedLine = line;
    return false;
}

QString StreamReader::nextLine()
{
    ++m_linesRead;
    return m_stream.readLine();
}

} // namespace Common::CSV
