/*
 * Collects the six-line answer to "GetInfo()" and derives the stand's limits from its model text.
 * handleLine() gathers the lines, refusing streamed ones, and on the sixth calls parse() before it
 * marks the command finished, so deviceInfo() and standInfo() are filled by the time the command
 * counts as finished.
 */
#include "app/communication/stand/CommandDevInfoStand.h"

#include "app/communication/stand/LineText.h"
#include "app/communication/stand/StandReplyLine.h"

namespace Ryn::Communication {

CommandDevInfoStand::CommandDevInfoStand(QObject* parent) : Command(parent) {}

QByteArray CommandDevInfoStand::request() const
{
    return QByteArrayLiteral("GetInfo()\r\n");
}

bool CommandDevInfoStand::handleLine(const QByteArray& line)
{
    // A stand still streaming when it is asked sends result lines and its
    // end-of-test line among the reply; neither tells anything of the stand.
    if (isFinished() || Stand::isStreamedLine(line))
        return false;
    m_lines.append(line);
    if (m_lines.size() < kReplyLines)
        return true;
    parse();
    setFinished();
    return true;
}

int CommandDevInfoStand::dataReplyLines() const
{
    // After two lines, four are still owed.
    return kReplyLines - int(m_lines.size());
}

bool CommandDevInfoStand::isDataReply(const QByteArray& line) const
{
    return !Stand::isStreamedLine(line);
}

void CommandDevInfoStand::beforeResend()
{
    // The repeated request brings all six lines again; lines kept from the first try would push
    // the new model text into a later field.
    m_lines.clear();
    m_info = Common::Communication::DeviceInfo();
    m_modelWithoutH = StandInfo::kDefaultModelWithoutH;
    m_travelMm = kSmallTravelMm;
    m_travelIn = kSmallTravelIn;
}

StandInfo CommandDevInfoStand::standInfo() const
{
    StandInfo info;
    info.modelWithoutH = m_modelWithoutH;
    info.travelMm = m_travelMm;
    info.travelIn = m_travelIn;
    return info;
}

void CommandDevInfoStand::parse()
{
    // Lines five and six are needed to complete the reply but fill no field here.
    const QString model = Stand::utf8Text(m_lines.at(0));
    m_info.model = model;
    m_info.serialNumber = Stand::utf8Text(m_lines.at(1));
    m_info.productionDate = Stand::utf8Text(m_lines.at(2));
    m_info.firmware = Stand::utf8Text(m_lines.at(3));

    m_modelWithoutH = model.contains(QLatin1Char('H')) ? 0 : 1;

    // "XY/500" names the travel; otherwise an "L" marks the large stand.
    int travelMm = 0;
    const int slash = model.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        bool ok = false;
        // Only a number may follow the slash: "XY/500" gives 500, while "XY/500mm" fails to
        // convert and ends as 0.
        travelMm = model.mid(slash + 1).toInt(&ok, 10);
        if (!ok)
            travelMm = 0;
    } else {
        travelMm = model.contains(QLatin1Char('L')) ? int(kLargeTravelMm) : int(kSmallTravelMm);
    }
    // Every travel but 500 falls back to the small stand's limits, so "XY/750" gives 300 mm and
    // 11.8 in.
    if (travelMm == int(kLargeTravelMm)) {
        m_travelMm = kLargeTravelMm;
        m_travelIn = kLargeTravelIn;
    } else {
        m_travelMm = kSmallTravelMm;
        m_travelIn = kSmallTravelIn;
    }
}

} // namespace Ryn::Communication

#include "moc_CommandDevInfoStand.cpp"
