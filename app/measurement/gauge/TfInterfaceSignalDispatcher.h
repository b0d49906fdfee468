#pragma once

#include <QByteArray>
#include <QObject>

namespace Common {
class IInterval;
namespace Communication::Encoding {
class IDecoder;
}
} // namespace Common

namespace Ryn {

class IOForceGaugeControllerInterface;

namespace Fg {
class IRunDataManager;
}

// The gauge's reports into the gauge run: the interval is stored, the run's
// start and stop switch the manager, samples go to it with their unit as
// text. The sample's own interval is not the time base: the stored one is.
class TfInterfaceSignalDispatcher : public QObject
{
    Q_OBJECT
public:
    TfInterfaceSignalDispatcher(IOForceGaugeControllerInterface& gauge, Common::IInterval& interval,
                                Fg::IRunDataManager& manager,
                                Common::Communication::Encoding::IDecoder& decoder,
                                QObject* parent = nullptr);

public slots:
    void onIntervalRead(int value);
    void onMeasurement(int intervalMs, double value, const QByteArray& unit);
    void onStart();
    void onStop();

private:
    Common::IInterval& m_interval;
    Fg::IRunDataManager& m_manager;
    Common::Communication::Encoding::IDecoder& m_decoder;
};

} // namespace Ryn
