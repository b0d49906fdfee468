#pragma once

#include "app/communication/codec/IStandInfoGetter.h"
#include "common/communication/commands/Command.h"
#include "common/communication/records/DeviceInfo.h"

#include <QVector>

namespace Ryn::Communication {

// "GetInfo()": the stand answers with six lines, the first being its model
// text. Gives the device information and the stand's limits read from it.
class CommandDevInfoStand : public Common::Communication::Command, public Ryn::IStandInfoGetter
{
    Q_OBJECT
public:
    static constexpr int kReplyLines = 6;
    static constexpr double kSmallTravelMm = 300.0;
    static constexpr double kSmallTravelIn = 11.8;
    static constexpr double kLargeTravelMm = 500.0;
    static constexpr double kLargeTravelIn = 19.0;

    explicit CommandDevInfoStand(QObject* parent = nullptr);

    QByteArray request() const override;
    // Takes every line until the sixth but result and end-of-test lines,
    // which go on to the line handler; never fails by itself, so a reply of
    // fewer than six information lines ends in the engine's time-out.
    bool handleLine(const QByteArray& line) override;
    void beforeResend() override;
    // The lines of the reply still to come: a write cut short or timed out
    // owes them.
    int dataReplyLines() const override;
    bool isDataReply(const QByteArray& line) const override;

    Common::Communication::DeviceInfo deviceInfo() const { return m_info; }
    StandInfo standInfo() const override;
    const QVector<QByteArray>& lines() const { return m_lines; }

private:
    void parse();

    QVector<QByteArray> m_lines;
    Common::Communication::DeviceInfo m_info;
    qint32 m_modelWithoutH = StandInfo::kDefaultModelWithoutH;
    double m_travelMm = kSmallTravelMm;
    double m_travelIn = kSmallTravelIn;
};

} // namespace Ryn::Communication
