/*
 * Builds the text of each message and hands it to the message box handler as rich text. Failure
 * messages end in showWarning(), most of the stand's by way of showWithDetails(), which appends
 * the device's answer if there is one. The ask methods build their text themselves and return the
 * user's answer, because the show helpers return nothing. Since every box is rich text, line
 * breaks are written as markup, and text from outside has to be escaped before it is joined in.
 */
#include "app/shell/messages/MessageBoxManager.h"

#include "common/shell/messages/MessageBoxBuilders.h"
#include "common/shell/messages/RichText.h"

namespace Ryn {

namespace {

// Qt resource path that askMoveToHome() places inside an image tag.
const char* const kHomeIcon = ":/icons_lifting_2/home.svg";

} // namespace

// The handler is kept by reference and must outlive this object. The QObject gets no parent, so
// whoever creates the manager also has to delete it.
MessageBoxManager::MessageBoxManager(Common::AbstractMessageBoxHandler& handler)
    : QObject(nullptr), m_handler(handler)
{
}

// The text is read as markup: a bare "<" in it may be taken for the start of a tag, so callers
// escape what is not their own.
void MessageBoxManager::showWarning(const QString& text)
{
    Common::showWarningBox(m_handler, text, Qt::RichText);
}

// The details are joined in as they come, not escaped, because the interface defines them as rich
// text. Empty details drop the "Error details:" heading too, so no heading stands over nothing.
void MessageBoxManager::showWithDetails(const QString& message, const QString& details)
{
    if (details.isEmpty()) {
        showWarning(message);
        return;
    }
    showWarning(message + QStringLiteral("<br><br>") + tr("Error details:") + QStringLiteral("<br>") + details);
}

// The blank and "!" stay outside the translation.
QString MessageBoxManager::numbered(const QString& message, int number)
{
    // For example, "Could not load step number:" with 3 becomes "Could not load step number: 3!".
    return message + QLatin1Char(' ') + QString::number(number) + QLatin1Char('!');
}

void MessageBoxManager::showIntervalTooSmall(int interval, int baudRate)
{
    // The interval fills %1 and the baud rate %2, so a translation may put them in either order.
    // With 10 and 9600 the first line names 10 ms and 9600 bps.
    showWarning(tr("Interval set on device (%1 ms) is too small for currently used baud rate (%2 bps)!<br>"
                   "It is not possible to send enough data in timeframe determied by baud rate.<br><br>"
                   "If you want to use the interval which is currently set, you need to change baud rate on "
                   "the device:<br><tt>Configuration > Interface > Smp.time: > Used Interface > Baudrate = "
                   "115200</tt><br>If you change baud rate, you will need to connect to the device again!<br><br>"
                   "If you want to use current baud rate, you need to change the interval:<br><tt>Measurement "
                   "> Speed > Smp.time</tt><br>")
                    .arg(QString::number(interval), QString::number(baudRate)));
}

void MessageBoxManager::showStartSendingFailed()
{
    showWarning(tr("Request to start sending data failed!"));
}

void MessageBoxManager::showQueryIntervalFailed()
{
    showWarning(tr("Request querying sample rate of force gauge failed!"));
}

void MessageBoxManager::showStopSendingFailed()
{
    showWarning(tr("Request to stop sending data failed!"));
}

void MessageBoxManager::showSamplesOutsideRun(int count)
{
    showWarning(tr("The force gauge was already sending data when it was connected. Samples received "
                   "before it stopped belong to no measurement and were not kept: %1.")
                    .arg(count));
}

void MessageBoxManager::showNoGaugeConnected()
{
    showWarning(tr("No force gauge is connected!"));
}

void MessageBoxManager::showGaugeBusy(const QString& reason)
{
    // The reason is passed beside the pattern instead of being filled in with arg() here, so %1 is
    // still open when richTextMessage() gets the text.
    showWarning(Common::richTextMessage(tr("The measurement cannot start now.\n%1"), {reason}));
}

// The parameters come run unit first, but the sentence names the gauge's unit first. A run in N
// with a gauge now sending kg reads "now measures in kg, the data shown is in N", then asks to
// record in kg.
bool MessageBoxManager::askNewRunInUnit(const QString& runUnit, const QString& gaugeUnit)
{
    // The units come from the gauge and from files: never markup.
    const QString text = tr("The force gauge now measures in %1, the data shown is in %2.")
                             .arg(gaugeUnit.toHtmlEscaped(), runUnit.toHtmlEscaped())
                         + QStringLiteral("<br>") + tr("Clear the data and record in %1?").arg(gaugeUnit.toHtmlEscaped());
    return Common::askQuestionBox(m_handler, text, Qt::RichText);
}

void MessageBoxManager::showSetActiveProfileFailed(const QString& details)
{
    showWithDetails(tr("Could not mark profile as active!"), details);
}

void MessageBoxManager::showProfileParsingFailed()
{
    showWarning(tr("Profile parsing failed!"));
}

void MessageBoxManager::showLoadProfileFailed(int number, const QString& details)
{
    showWithDetails(numbered(tr("Could not load profile number:"), number), details);
}

void MessageBoxManager::showLoadStepFailed(int number, const QString& details)
{
    showWithDetails(numbered(tr("Could not load step number:"), number), details);
}

// Tells the user how far the upload came. A negative failedStep concerns no step and gives only
// the general message; otherwise the text names the failed step and what had already reached the
// device.
void MessageBoxManager::showProfileUploadFailed(int failedStep, const QString& details)
{
    if (failedStep < 0) {
        showWithDetails(tr("Profile upload to device failed!"), details);
        return;
    }
    const QString br = QStringLiteral("<br>");
    // failedStep counts from 0 while the user sees steps from 1, so 3 is shown as step 4.
    QString message = br + tr("Error occurred when uploading step %1!").arg(failedStep + 1) + br
                      + tr("Please note that:") + br;
    // When the very first step fails, no step is on the device, only the profile's main data.
    if (failedStep == 0) {
        message += tr("Main profile information was uploaded to device.");
    } else {
        // The zero-based index equals the number of steps uploaded before the failure: 3 gives
        // "1-3", and 1 gives plain "1" instead of "1-1".
        const QString steps = failedStep == 1 ? QStringLiteral("1") : QStringLiteral("1-") + QString::number(failedStep);
        message += tr("Main profile information and steps of id: [%1] were uploaded to device.").arg(steps);
    }
    showWithDetails(message, details);
}

// The number is shown as given, without the added one that showProfileUploadFailed() needs for its
// steps.
void MessageBoxManager::showProfileWriteFailed(int profileNumber, const QString& details)
{
    showWithDetails(numbered(tr("Could not upload profile number:"), profileNumber), details);
}

void MessageBoxManager::showLoadProfileCountFailed(const QString& details)
{
    showWithDetails(tr("Could not load profile count!"), details);
}

void MessageBoxManager::showLoadProfileIdFailed(int number, const QString& details)
{
    showWithDetails(numbered(tr("Could not load profile id number:"), number), details);
}

void MessageBoxManager::showLoadMaxStepCountFailed(const QString& details)
{
    showWithDetails(tr("Could not load maximum step count!"), details);
}

void MessageBoxManager::showSetIntervalFailed(const QString& details)
{
    showWithDetails(tr("Request to set sending interval failed!"), details);
}

// The stand's overload; the one without a parameter belongs to the force gauge's interface and
// shows no details.
void MessageBoxManager::showStartSendingFailed(const QString& details)
{
    showWithDetails(tr("Request to start sending data failed!"), details);
}

void MessageBoxManager::showStopSendingFailed(const QString& details)
{
    showWithDetails(tr("Request to stop sending data failed!"), details);
}

void MessageBoxManager::showStartProfileFailed(const QString& details)
{
    showWithDetails(tr("Could not start profile!"), details);
}

void MessageBoxManager::showResetProfileFailed(const QString& details)
{
    showWithDetails(tr("Could not reset profile!"), details);
}

void MessageBoxManager::showGaugeNotConnected()
{
    showWarning(tr("Force gauge not connected to a stand!"));
}

void MessageBoxManager::showStopBeforeLoading()
{
    showWarning(tr("Stop the test or the data acquisition before loading data from a file!"));
}

void MessageBoxManager::showSetPositionSpeedFailed(const QString& details)
{
    showWithDetails(tr("Request to set position and speed failed!"), details);
}

void MessageBoxManager::showStopStandFailed(const QString& details)
{
    showWithDetails(tr("Request to stop stand failed!"), details);
}

void MessageBoxManager::showStopProfileFailed(const QString& details)
{
    showWithDetails(tr("Request to stop profile failed!"), details);
}

void MessageBoxManager::showStopNotConfirmed(const QString& details)
{
    showWithDetails(tr("The stand did not confirm that it stopped."), details);
}

// Opens with the same sentence as showStopNotConfirmed(), but needs an answer. The details are
// therefore laid out here by hand, as showWithDetails() can only show a box, and they come before
// the question so that the question is read last.
bool MessageBoxManager::askLetGoUnstopped(const QString& details)
{
    QString text = tr("The stand did not confirm that it stopped.");
    if (!details.isEmpty())
        text += QStringLiteral("<br><br>") + tr("Error details:") + QStringLiteral("<br>") + details;
    text += QStringLiteral("<br><br>")
        + tr("Its crosshead may still be moving, and once it is disconnected the program can no "
             "longer stop it.<br>Disconnect anyway? Choose No to stay connected and stop it "
             "again.");
    return Common::askWarningBox(m_handler, text, Qt::RichText);
}

bool MessageBoxManager::askMoveToHome()
{
    // The sentence is cut at the icon into two translated pieces, which keeps the image tag and
    // its path out of the translations. The blank before "button" belongs to the second piece and
    // must survive translation.
    const QString text =
        tr("Unknown position.<br>After switching on Stand has to move to home position in order to reset position "
           "counter<br>Would You like to move stand to home position now?<br>(You can do it later by hitting ")
        + QStringLiteral("<img src=\"") + QLatin1String(kHomeIcon) + QStringLiteral("\" width=\"20\" height=\"20\">")
        + tr(" button)<br>(Warning: Stand will start to move if You choose \"YES\")");
    // Only the answer is returned; starting the move is left to the caller.
    return Common::askWarningBox(m_handler, text, Qt::RichText);
}

bool MessageBoxManager::askLoadDifferentApp()
{
    // A rich-text box folds a line feed into a blank, so the break is markup.
    const QString text = tr("Profile in the file is of different app than currently chosen.") + QStringLiteral("<br>")
                         + tr("Do you want to load it anyway?");
    return Common::askQuestionBox(m_handler, text, Qt::RichText);
}

} // namespace Ryn

#include "moc_MessageBoxManager.cpp"
