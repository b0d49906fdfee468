#include "app/communication/forcegauge/CommandSdReadFile.h"

namespace Ryn::Communication {

CommandSdReadFile::CommandSdReadFile(const QByteArray& fileName, QObject* parent)
    : Command(parent), m_fileName(fileName)
{
}

bool CommandSdReadFile::handleLine(const QByteArray& line)
{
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
        if (m_dataLinesRead == m_expectedDataLines)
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
    if (line.contains("COUNT")) {
        const QList<QByteArray> parts = line.split(':');
        bool ok = false;
        const int count = parts.size() == 2 ? parts.at(1).trimmed().toInt(&ok, 10) : 0;
        if (ok) {
            m_expectedDataLines = count;
            m_countAnnounced = true;
        }
    }
    ++m_headerLinesRead;
    if (m_headerLinesRead < kHeaderLines)
        return;
    m_phase = ReadingData;
    // A file without samples is complete with its header.
    if (m_countAnnounced && m_expectedDataLines == 0)
        setFinished();
}

} // namespace Ryn::Communication
