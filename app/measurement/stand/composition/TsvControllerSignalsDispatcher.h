#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/communication/stand/StandResult.h"

#include <QObject>

class DraftWidget;

namespace Common {
class IInterval;
}

namespace Ryn {
class IUnitSystem;
}

namespace Ryn::Stand {

class IResultHandler;

// The stand controller's data: each result goes into the run first, then to
// the manual panel; a peak goes into the run only.
class TsvControllerSignalsDispatcher : public QObject
{
    Q_OBJECT
public:
    TsvControllerSignalsDispatcher(IUnitSystem& unitChanger, DraftWidget& manualPanel,
                                   Common::IInterval& interval, IResultHandler& results);

public slots:
    void onUnitSystemChange(UnitSystem us);
    void standDataArrived(Ryn::Communication::Stand::StandResult r);
    void peakStandDataArrived(Ryn::Communication::Stand::StandResult r);
    void onIntervalSet(int interval);

private:
    IUnitSystem& m_unitChanger;
    DraftWidget& m_manualPanel;
    Common::IInterval& m_interval;
    IResultHandler& m_results;
};

} // namespace Ryn::Stand
