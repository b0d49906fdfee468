#pragma once

#include "common/shell/notices/IDisconnectionWarning.h"

#include <QObject>

namespace Ryn::Stand {
class HLStandController;
}

namespace Ryn {

// Warns, in place of the plain notice, when the stand's link went while its
// crosshead may still have been moving (a program run, its start, stop or
// reset, homing, a manual target, a force stop not yet confirmed): the
// program can no longer stop it. What the stand was doing is taken as the
// link goes, before the controller forgets it.
class StandLossWarning : public QObject, public Common::IDisconnectionWarning
{
    Q_OBJECT
public:
    explicit StandLossWarning(Stand::HLStandController& stand, QObject* parent = nullptr);

    QString warningFor(const Common::Communication::DeviceConnectionInfo& info) override;

    static bool crossheadMayMove(const Stand::HLStandController& stand);

public slots:
    // The user let the stand go though its stop was not confirmed: the
    // link's end is theirs, not a loss.
    void onLetGoByUser() { m_letGoByUser = true; }

private:
    Stand::HLStandController& m_stand;
    bool m_mayMoveAtLoss = false;
    bool m_letGoByUser = false;
};

} // namespace Ryn
