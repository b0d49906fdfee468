#include "app/communication/forcegauge/CommandSdReadFile.h"

#include "app/communication/forcegauge/SdReadControl.h"

namespace Ryn::Communication {

CommandSdReadFile::CommandSdReadFile(const QByteArray& fileName, QObject* parent)
    : Command(parent), m_fileName(fileName)
{
}

CommandSdReadFile::CommandSdReadFile(const QByteArray& fileName, SdReadControl& control,
                                     int ticket, QObject* parent)
    : Command(parent), m_fileName(fileName), m_control(&control), m_ticket(ticket)
{
}

bool CommandSdReadFile::handleLine(const QByteArray& line)
{
    // The file ends with its announced count; what follows is not part of it.
    if (isFinished())
        return false;
    if (!m_calledOff && isCalledOff()) {
        m_calledOff = true;
        m_lines.clear();
    }
    if (!m_calledOff)
        m_lines.append(line);
    ++m_linesReceived;
    switch (m_phase) {
    case WaitingForReport:
        if (line.contains("*** STATS REPORT ***"))
            m_phase = ReadingHeader;
        break;
    case ReadingHeader:
        readHeaderLine(line);
        break;
    default:
        readDataLine();
        break;
    }
    if (!isFinished() && m_linesReceived % kProgressStep == 0)
        reportProgress();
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
    m_linesReceived = 0;
    m_linesExpected = -1;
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
    if (!m_countAnnounced) {
        setFailed();
        return;
    }
    // A file without samples is complete with its header.
    if (m_expectedDataLines == 0) {
        complete();
        return;
    }
    m_linesExpected = m_linesReceived + m_expectedDataLines;
    reportProgress();
}

void CommandSdReadFile::readDataLine()
{
    ++m_dataLinesRead;
    if (m_dataLinesRead >= m_expectedDataLines)
        complete();
}

bool CommandSdReadFile::isCalledOff() const
{
    return m_calledOff || (m_control && m_control->isCalledOff(m_ticket));
}

void CommandSdReadFile::complete()
{
    if (m_calledOff)
        setFailed();
    else
        setFinished();
}

void CommandSdReadFile::reportProgress()
{
    // Also while called off: the rest of the file is what the gauge waits for.
    if (m_control)
        m_control->report(m_ticket, m_linesReceived, m_linesExpected);
}

} // namespace Ryn::Communication

#include "moc_CommandSdReadFile.cpp"
