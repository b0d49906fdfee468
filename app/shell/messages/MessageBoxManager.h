/*
 * One object serves both the force gauge's and the stand's message interface, so either side can
 * be handed the same manager and sees only its own methods. QObject supplies tr() and has to stay
 * the first base, as Qt's moc requires.
 */
#pragma once

#include "app/shell/messages/IForceGaugeMessageBoxes.h"
#include "app/shell/messages/IStandMessageBoxes.h"

#include <QObject>

namespace Common {
class AbstractMessageBoxHandler;
}

namespace Ryn {

// The application's messages, shown at once as rich-text boxes; texts are
// translated when the box is shown.
class MessageBoxManager : public QObject, public Fg::IMessageBoxes, public Stand::IMessageBoxes
{
    Q_OBJECT
public:
    // Keeps a reference to the handler, which must live as long as the manager.
    explicit MessageBoxManager(Common::AbstractMessageBoxHandler& handler);

    void showIntervalTooSmall(int interval, int baudRate) override;
    // Both interfaces have a method of this name; the parameter list tells them apart. This one
    // overrides the gauge's, the one taking details overrides the stand's. The same holds for
    // showStopSendingFailed().
    void showStartSendingFailed() override;
    void showQueryIntervalFailed() override;
    void showStopSendingFailed() override;
    void showSamplesOutsideRun(int count) override;
    void showNoGaugeConnected() override;
    void showGaugeBusy(const QString& reason) override;
    bool askNewRunInUnit(const QString& runUnit, const QString& gaugeUnit) override;

    void showSetActiveProfileFailed(const QString& details) override;
    void showProfileParsingFailed() override;
    void showLoadProfileFailed(int number, const QString& details) override;
    void showLoadStepFailed(int number, const QString& details) override;
    // failedStep is zero-based, negative for no step, whereas the profile number in the next
    // method is shown unchanged.
    void showProfileUploadFailed(int failedStep, const QString& details) override;
    void showProfileWriteFailed(int profileNumber, const QString& details) override;
    void showLoadProfileCountFailed(const QString& details) override;
    void showLoadProfileIdFailed(int number, const QString& details) override;
    void showLoadMaxStepCountFailed(const QString& details) override;
    void showSetIntervalFailed(const QString& details) override;
    void showStartSendingFailed(const QString& details) override;
    void showStopSendingFailed(const QString& details) override;
    void showStartProfileFailed(const QString& details) override;
    void showResetProfileFailed(const QString& details) override;
    void showGaugeNotConnected() override;
    void showStopBeforeLoading() override;
    void showSetPositionSpeedFailed(const QString& details) override;
    void showStopStandFailed(const QString& details) override;
    void showStopProfileFailed(const QString& details) override;
    void showStopNotConfirmed(const QString& details) override;
    bool askLetGoUnstopped(const QString& details) override;
    bool askMoveToHome() override;
    bool askLoadDifferentApp() override;

private:
    void showWarning(const QString& text);
    // Falls back to the bare message when details is empty; otherwise details must already be
    // valid rich text.
    void showWithDetails(const QString& message, const QString& details);
    // Appends a blank, the number and "!" to an already translated message.
    static QString numbered(const QString& message, int number);

    Common::AbstractMessageBoxHandler& m_handler;
};

} // namespace Ryn
