#pragma once

class QString;

namespace Ryn::Stand {

// The stand's failure messages; "details" is rich text appended under
// "Error details:" when it is not empty.
class IMessageBoxes
{
public:
    virtual ~IMessageBoxes() = default;
    virtual void showSetActiveProfileFailed(const QString& details) = 0;
    virtual void showProfileParsingFailed() = 0;
    virtual void showLoadProfileFailed(int number, const QString& details) = 0;
    virtual void showLoadStepFailed(int number, const QString& details) = 0;
    // failedStep counts from 0; negative when no step is concerned.
    virtual void showProfileUploadFailed(int failedStep, const QString& details) = 0;
    // The profile's own line was refused: the number is the stand's profile number.
    virtual void showProfileWriteFailed(int profileNumber, const QString& details) = 0;
    virtual void showLoadProfileCountFailed(const QString& details) = 0;
    virtual void showLoadProfileIdFailed(int number, const QString& details) = 0;
    virtual void showLoadMaxStepCountFailed(const QString& details) = 0;
    virtual void showSetIntervalFailed(const QString& details) = 0;
    virtual void showStartSendingFailed(const QString& details) = 0;
    virtual void showStopSendingFailed(const QString& details) = 0;
    virtual void showStartProfileFailed(const QString& details) = 0;
    virtual void showResetProfileFailed(const QString& details) = 0;
    virtual void showGaugeNotConnected() = 0;
    // A file is not loaded into a run that is still recording.
    virtual void showStopBeforeLoading() = 0;
    virtual void showSetPositionSpeedFailed(const QString& details) = 0;
    virtual void showStopStandFailed(const QString& details) = 0;
    virtual void showStopProfileFailed(const QString& details) = 0;
    // A stop went unanswered or was refused: the stand may still move.
    // `details` name the stand's answer; empty when none came.
    virtual void showStopNotConfirmed(const QString& details) = 0;
    // The same before the stand is let go: true to let it go anyway, false
    // to stay connected and stop it again.
    virtual bool askLetGoUnstopped(const QString& details) = 0;
    // True for Yes.
    virtual bool askMoveToHome() = 0;
    virtual bool askLoadDifferentApp() = 0;
};

} // namespace Ryn::Stand
