#include "common/data/csv/StreamReader.h"

#include "common/data/csv/CsvFormat.h"
#include "common/data/csv/IHeaderHandler.h"
#include "common/data/csv/ILineHandler.h"
#include "common/data/files/IFileProgress.h"

#include <QIODevice>

namespace Common::CSV {

namespace {
// Lines between two looks at the progress: a few milliseconds of reading.
constexpr int kLinesPerProgressLook = 1024;
} // namespace

StreamReader::StreamReader(QIODevice* device, ILineHandler& lineHandler,
                           IHeaderHandler& headerHandler, bool readMetaDataFirst,
                           const QString& separator, IFileProgress* progress)
    : m_device(device)
    , m_lineHandler(lineHandler)
    , m_headerHandler(headerHandler)
    , m_separator(effectiveSeparator(separator))
    , m_readMetaDataFirst(readMetaDataFirst)
    , m_progress(progress)
{
}

bool StreamReader::readAll()
{
    m_stream.setDevice(m_device);
    m_stream.setCodec("UTF-8");
    m_stop = Stop::None;

    if (m_readMetaDataFirst) {
        while (!m_stream.atEnd()) {
            const QString line = nextLine();
            if (const std::optional<bool> ended = endAtUnreadLine(line))
                return *ended;
            const BlockEnd end = readMetaDataLine(line);
            if (end == BlockEnd::Refused) {
                m_stop = Stop::Refused;
                return false;
            }
            if (end != BlockEnd::Continue)
                break;
        }
    }
    while (!m_stream.atEnd()) {
        const QString line = nextLine();
        if (const std::optional<bool> ended = endAtUnreadLine(line))
            return *ended;
        if (!handleLine(line)) {
            m_stop = Stop::Refused;
            return false;
        }
        if (!keepsGoing()) {
            m_stop = Stop::Cancelled;
            return false;
        }
    }
    return true;
}

// A line that cannot be read is a null text (an empty line is not): before
// the device's end it failed, and what was read is not the file. At its end
// only an unfinished character was left, which no text can show.
std::optional<bool> StreamReader::endAtUnreadLine(const QString& line)
{
    if (!line.isNull())
        return std::nullopt;
    if (m_device->atEnd())
        return true;
    m_stop = Stop::ReadFailed;
    return false;
}

bool StreamReader::keepsGoing()
{
    if (!m_progress || m_linesRead % kLinesPerProgressLook != 0)
        return true;
    return m_progress->advance(m_device->pos());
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
    if (m_lineHandler.handleLine(cells)) {
        if (!cells.isEmpty())
            ++m_dataRows;
        return true;
    }
    m_refusedLine = line;
    return false;
}

QString StreamReader::nextLine()
{
    ++m_linesRead;
    return m_stream.readLine();
}

} // namespace Common::CSV
