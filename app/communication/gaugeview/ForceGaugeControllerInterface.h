/*
 * Declares the adapter between the gauge tab's abstract interface and the gauge controller.
 */
#pragma once

#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"

namespace Ryn {

class HLForcemeterController;

// The gauge tab's view of the gauge controller.
class ForceGaugeControllerInterface : public IOForceGaugeControllerInterface
{
    Q_OBJECT
public:
    explicit ForceGaugeControllerInterface(HLForcemeterController& controller,
                                           QObject* parent = nullptr);

    void start() override;
    void stop() override;
    bool isConnected() const override;
    QString busyReason() const override;

private:
    // Not owned; the controller has to stay alive for as long as calls come through here.
    HLForcemeterController& m_controller;
};

} // namespace Ryn
