#pragma once

#include "app/measurement/stand/execution/IAppExecutionController.h"
#include "app/communication/stand/StandResult.h"

#include <QObject>

class DraftWidget;

namespace Common {
class IDataCleaner;
}

namespace Ryn::Stand {

class HLStandController;
class IMessageBoxes;
class IntervalBoxWrapper;

// Manual mode: the stand transmits its results while the panel is shown, the
// panel's target goes to the stand, and the tab's Start and Stop switch the
// recording of those results on and off.
class ManualAppExecutionController : public QObject, public IAppExecutionController
{
    Q_OBJECT
public:
    struct Deps
    {
        HLStandController& stand;
        IMessageBoxes& messages;
        IntervalBoxWrapper& intervalBox;
        DraftWidget& panel;
        // Asked at every Start: whether the run's rows may be recorded
        // over, cleared first when they are not this recording's.
        Common::IDataCleaner& cleaner;
    };

    explicit ManualAppExecutionController(const Deps& deps, QObject* parent = nullptr);

    void connectControls() override {}
    void disconnectControls() override {}
    // The stand has gone: no recording, without a signal; the next stand's
    // ready() starts the stream.
    void resetRunning()
    {
        m_recording = false;
        m_startFailed = false;
    }
    bool isRecording() const { return m_recording; }

signals:
    void stateChanged(bool value);

public slots:
    void onWidgetShow();
    void onWidgetHide();
    void inputResult(const Ryn::Communication::Stand::StandResult& result);
    void intervalChanged(int interval);
    void onIntervalSet();
    // Not after the stand's own failed start: the page asks again when shown.
    void onReady()
    {
        if (!m_startFailed)
            startListening();
    }
    void onPosSpeedChanged(double position, double speed);
    void requestStart() override;
    void requestStop() override;
    void requestReset() override {}
    void requestEmergency() override;

private:
    void startListening();
    // The page's Start and its interval box are free again.
    void endRecording();
    // The panel's target is none the stand has: it follows the crosshead.
    void voidPanelTarget();

    Deps m_deps;
    bool m_recording = false;
    bool m_forceValid = false;
    bool m_hidden = true;
    bool m_intervalPending = false;
    // The last start of the stream failed: asked again only when shown again.
    bool m_startFailed = false;
};

} // namespace Ryn::Stand
