/*
 * Maps a failed operation to a message box in two independent steps: the status gives the detail
 * text, the operation code picks the box. A device reply of unknown position leaves this path
 * early and becomes a question, whose yes is emitted as resetHomePosition(). Stops that were not
 * confirmed have their own entry points, which share stopDetails().
 */
#include "app/shell/handlers/ErrorHandler.h"

#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/ErrorMessagesDescriptor.h"
#include "app/communication/tasks/ExecError.h"
#include "app/shell/messages/IStandMessageBoxes.h"

namespace Ryn {

using Communication::Stand::ExecError;
using Communication::Stand::ExecStatus;

namespace {

// Operations the stand controller reports by number beside the tasks' own.
enum ControllerOperation : qint32 {
    // These share one switch with ExecError's codes in showMessage(), so a new number must differ
    // from those, or the duplicate case will not compile. 0 is taken as well: it stands for no
    // error.
    kSetActiveProfile = 1,
    kProfileParsing = 2,
    kResetProfile = 13,
    kStopProfile = 14,
    kForceStop = 15,
    kSetPositionSpeed = 16,
    kStopSending = 19,
};

QString detailsOf(const ExecStatus& status)
{
    switch (status.kind) {
    case ExecStatus::Failed:
        return QObject::tr("Command failed!");
    case ExecStatus::TimedOut:
        return QObject::tr("Command timed out!");
    case ExecStatus::NotSent:
        return QObject::tr("Command was not sent!");
    // Only this kind uses status.code: it selects both the raw reply, set in fixed-width type, and
    // its explanation on the next line.
    case ExecStatus::DeviceError: {
        const auto type = static_cast<ErrorMessages::Type>(status.code);
        const ErrorMessages::Descriptor descriptor;
        // The reply comes from our own table of the stand's replies, never
        // from the line itself, so it is safe as markup.
        return QStringLiteral("<tt>") + QString::fromLatin1(ErrorMessages::replyText(type))
               + QStringLiteral("</tt><br>") + descriptor.text(type);
    }
    // Empty details do not suppress the message; the box is still chosen by the operation code.
    default:
        return QString();
    }
}

} // namespace

ErrorHandler::ErrorHandler(Stand::IMessageBoxes& messages, QObject* parent)
    : QObject(parent),
      m_messages(messages)
{
}

void ErrorHandler::handleError(const ExecError& error)
{
    // The kind is tested along with the code, as the number names a device reply only for
    // DeviceError. The operation is not looked at, so the question replaces the message of
    // whichever one failed.
    if (error.status.kind == ExecStatus::DeviceError
        && error.status.code == ErrorMessages::UnknownPosition) {
        if (m_messages.askMoveToHome())
            emit resetHomePosition();
        // Answering no ends here too, without a failure message.
        return;
    }
    showMessage(error, detailsOf(error.status));
}

void ErrorHandler::onStopNotConfirmed()
{
    // No error comes with this signal, so the details are empty, just as stopDetails() leaves them
    // for a timeout.
    m_messages.showStopNotConfirmed(QString());
}

void ErrorHandler::onStopNotConfirmedWith(const QVariant& error)
{
    m_messages.showStopNotConfirmed(stopDetails(error));
}

bool ErrorHandler::askLetGoUnstopped(const QVariant& error)
{
    return m_messages.askLetGoUnstopped(stopDetails(error));
}

QString ErrorHandler::stopDetails(const QVariant& error)
{
    // An unanswered stop has nothing to name; a refused one names the reply.
    const ExecStatus status = ExecError::fromVariant(error).status;
    return status.kind == ExecStatus::TimedOut ? QString() : detailsOf(status);
}

void ErrorHandler::showMessage(const ExecError& error, const QString& details)
{
    // Means a profile or a step depending on the operation: StepLoad with data 3 reports step 3.
    // Data that cannot be converted gives 0.
    const int number = error.data.toInt();
    // For example, code 15 with a TimedOut status calls showStopStandFailed() with "Command timed
    // out!".
    switch (error.code) {
    case kSetActiveProfile: m_messages.showSetActiveProfileFailed(details); break;
    // This box takes no details, so whatever detailsOf() produced is dropped; NoForceValue below
    // does the same.
    case kProfileParsing: m_messages.showProfileParsingFailed(); break;
    case ExecError::ProfileLoad: m_messages.showLoadProfileFailed(number, details); break;
    case ExecError::StepLoad: m_messages.showLoadStepFailed(number, details); break;
    // The upload failed before any step: the profile it was written to.
    case ExecError::ProfileWrite: m_messages.showProfileWriteFailed(number, details); break;
    // Writing a step shares its message with loading one.
    case ExecError::StepWrite: m_messages.showLoadStepFailed(number, details); break;
    case ExecError::ProfileUpload: m_messages.showProfileUploadFailed(number, details); break;
    case ExecError::ProfileCount: m_messages.showLoadProfileCountFailed(details); break;
    case ExecError::ProfileId: m_messages.showLoadProfileIdFailed(number, details); break;
    case ExecError::MaxStepCount: m_messages.showLoadMaxStepCountFailed(details); break;
    case ExecError::ManualInterval: m_messages.showSetIntervalFailed(details); break;
    case ExecError::ManualStart: m_messages.showStartSendingFailed(details); break;
    case kStopSending: m_messages.showStopSendingFailed(details); break;
    case kResetProfile: m_messages.showResetProfileFailed(details); break;
    case kStopProfile: m_messages.showStopProfileFailed(details); break;
    case kForceStop: m_messages.showStopStandFailed(details); break;
    case kSetPositionSpeed: m_messages.showSetPositionSpeedFailed(details); break;
    case ExecError::ProfileStart: m_messages.showStartProfileFailed(details); break;
    case ExecError::NoForceValue: m_messages.showGaugeNotConnected(); break;
    default: break; // 0 and unknown operations show nothing
    }
}

} // namespace Ryn

#include "moc_ErrorHandler.cpp"
