#include "app/communication/forcegauge/CommandSdReadFile.h"

namespace Ryn::Communication {

CommandSdReadFile::CommandSdReadFile(const QByteArray& fileName, QObject* parent)
    : Command(parent), m_fileName(fileName)
{
}

bool CommandSdReadFile::handleLine(const QByteArray& line)
{
    // The file ends with its announced count; what follows is not part of it.
    if (isFinished())
        return false;
    m_lines.append(line);
    switch (m_phase) {
    case WaitingForReport:
        if (line.contains("*** STATS REPORT ***"))
            m_phase = ReadingHeader;
        break;
    case ReadingHeader:
        readHeaderLine(line);
        break;
    default:
        ++m_dataLinesRead;
        if (m_dataLinesRead >= m_expectedDataLines)
            setFinished();
        break;
    }
    return true;
}

QByteArray CommandSdReadFile::request() const
{
    return QByteArrayLiteral("SV:") + m_fileName + QByteArrayLiteral("\r\n");
}

void CommandSdReadFile::beforeResend()
{
    m_phase = WaitingForReport;
    m_expectedDataLines = 0;
    m_dataLinesRead = 0;
    m_headerLinesRead = 0;
    m_lines.clear();
    m_countAnnounced = false;
}

void CommandSdReadFile::readHeaderLine(const QByteArray& line)
{
    // The count is the only end the file has: without a usable one the read
    // would take lines, and keep its reply time alive, for as long as they come.
    if (line.contains("COUNT")) {
        const QList<QByteArray> parts = line.split(':');
        bool ok = false;
        const int count = parts.size() == 2 ? parts.at(1).trimmed().toInt(&ok, 10) : -1;
        if (!ok || count < 0) {
            setFailed();
            return;
        }
        m_expectedDataLines = count;
        m_countAnnounced = true;
    }
    ++m_headerLinesRead;
    if (m_headerLinesRead < kHeaderLines)
        return;
    m_phase = ReadingData;
    if (!m_countAnnounced)
        setFailed();
    // A file without samples is complete with its header.
    else if (m_expectedDataLines == 0)
        setFinished();
}

} // namespace Ryn::Communication

#include "moc_CommandSdReadFile.cpp"
