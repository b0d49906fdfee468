#include "common/communication/commands/CommandSW9.h"

namespace Common::Communication {

namespace {

// The bytes up to the first NUL, as UTF-8.
QString decode(const QByteArray& line)
{
    const int nul = line.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? line : line.left(nul));
}

// Up to and including the first run of decimal digits; whole without digits.
QString cutAfterFirstDigits(const QString& text)
{
    int at = 0;
    while (at < text.size() && !text.at(at).isDigit())
        ++at;
    if (at == text.size())
        return text;
    while (at < text.size() && text.at(at).isDigit())
        ++at;
    return text.left(at);
}

} // namespace

CommandSW9::CommandSW9(bool readFirmwareLine, int requireReply)
    : CommandCommon(nullptr), m_readFirmwareLine(readFirmwareLine),
      m_requireReply(requireReply != 0)
{
}

QByteArray CommandSW9::request() const
{
    return QByteArrayLiteral("SW9\r\n");
}

bool CommandSW9::processLine(const QByteArray& line)
{
    if (isFinished())
        return false;
    // Whatever arrives meanwhile belongs to the reply, measurement lines too.
    m_lines.append(line);
    return true;
}

void CommandSW9::onTimeout()
{
    extractInfo();
    m_valid = m_requireReply ? !m_lines.isEmpty() : true;
}

void CommandSW9::extractInfo()
{
    const int count = m_lines.size();
    if (count > 0)
        m_info.replyLine0 = decode(m_lines.at(0));
    if (count > 1)
        m_info.serialNumber = cutAfterFirstDigits(decode(m_lines.at(1)));
    if (count > 2)
        m_info.productionDate = decode(m_lines.at(2));
    if (count > 3)
        m_info.firmware = decode(m_lines.at(3));
    if (count > 4)
        m_paramsLine = decode(m_lines.at(4));
    if (count > 5) {
        const QByteArray line = m_lines.at(5);
        const int nul = line.indexOf('\0');
        m_info.replyLine5 = QString::fromUtf8((nul < 0 ? line : line.left(nul)).trimmed());
    }
    if (count > 6)
        m_info.model = decode(m_lines.at(6));
    if (count > 7 && m_readFirmwareLine) {
        // Only a line carrying the "F:" prefix names the firmware.
        const QString line = decode(m_lines.at(7));
        const QString firmware = line.mid(2);
        if (line.startsWith(QLatin1String("F:")) && !firmware.isEmpty())
            m_info.firmware = firmware;
    }
}

} // namespace Common::Communication

#include "moc_CommandSW9.cpp"
