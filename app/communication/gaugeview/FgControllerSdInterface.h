/*
 * Declares the adapter that lets code written against AbstractSdInterface reach the SD card
 * through the gauge controller.
 */
#pragma once

#include "app/communication/gaugeview/AbstractSdInterface.h"

namespace Ryn {
class HLForcemeterController;
}

namespace Ryn::Fg {

// The SD card through the gauge controller.
class FgControllerSdInterface : public AbstractSdInterface
{
    Q_OBJECT
public:
    explicit FgControllerSdInterface(HLForcemeterController& controller, QObject* parent = nullptr);

    bool readFileList() override;
    bool readFile(const QByteArray& name) override;
    bool cancelReadFile() override;
    bool isConnected() const override;
    bool calledOffFileComing() const override;

private:
    // Held by reference, not owned: the controller must outlive the calls made through this
    // object.
    HLForcemeterController& m_controller;
};

} // namespace Ryn::Fg
