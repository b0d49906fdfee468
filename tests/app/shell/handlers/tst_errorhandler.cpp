/*
 * Hands the error handler one execution error at a time and checks the box that comes of it, or
 * that none does. The error's code picks the message, its data gives the number that some messages
 * name, and its status gives the details underneath. The real message box manager builds the text,
 * while a recording box handler keeps the request and returns a preset answer. One device error
 * leads to a question instead, and a yes to it has to come out as the resetHomePosition signal.
 */
#include "app/communication/tasks/ExecError.h"
#include "app/shell/handlers/ErrorHandler.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QSignalSpy>
#include <QtTest>

using Ryn::Communication::Stand::ExecError;
using Ryn::Communication::Stand::ExecStatus;

namespace {

// The device code is left at kNoDeviceError unless a row is about an error reported by the device
// itself.
ExecError errorOf(int id, const QVariant& data, quint32 kind, quint32 code = ExecStatus::kNoDeviceError)
{
    ExecError error;
    error.code = id;
    error.data = data;
    error.status.kind = kind;
    error.status.code = code;
    return error;
}

// Texts are compared whole, so a row that leaves this heading out also proves that no details were
// shown.
const QString kDetails = QStringLiteral("\n\nError details:\n");

} // namespace

class TestErrorHandler : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void unknownPositionOnlyAsksForHome_data();
    void unknownPositionOnlyAsksForHome();
};

void TestErrorHandler::messages_data()
{
    QTest::addColumn<ExecError>("error");
    QTest::addColumn<QString>("text"); // empty: no box at all

    QTest::newRow("start profile timed out")
        << errorOf(17, {}, ExecStatus::TimedOut)
        << "Could not start profile!" + kDetails + "Command timed out!";
    // The reply shown counts one higher than the status code: code 5 is told as E6, followed by
    // its explanation.
    QTest::newRow("device error: reply and explanation")
        << errorOf(12, {}, ExecStatus::DeviceError, 5)
        << "Request to start sending data failed!" + kDetails
               + "E6 (Force exceeded)\nMoving at demanded direction cause force to exceed maximum value.";
    QTest::newRow("numbered profile, command failed")
        << errorOf(3, 7, ExecStatus::Failed) << "Could not load profile number: 7!" + kDetails + "Command failed!";
    QTest::newRow("step read") << errorOf(4, 3, ExecStatus::NotSent)
                               << "Could not load step number: 3!" + kDetails + "Command was not sent!";
    QTest::newRow("step write names the step") << errorOf(6, 2, ExecStatus::TimedOut)
                                               << "Could not load step number: 2!" + kDetails + "Command timed out!";
    QTest::newRow("profile write names the profile, not -1")
        << errorOf(5, 2, ExecStatus::TimedOut)
        << "Could not upload profile number: 2!" + kDetails + "Command timed out!";
    // With -1 there is no step to name, so the general upload message is expected.
    QTest::newRow("upload before any step") << errorOf(7, -1, ExecStatus::Failed)
                                            << "Profile upload to device failed!" + kDetails + "Command failed!";
    QTest::newRow("no error kind: message without details")
        << errorOf(11, {}, ExecStatus::None) << "Request to set sending interval failed!";
    QTest::newRow("active profile") << errorOf(1, {}, ExecStatus::Failed)
                                    << "Could not mark profile as active!" + kDetails + "Command failed!";
    // The kind is TimedOut on purpose: with None there would be no details to suppress and the row
    // would prove nothing. The "no gauge" row does the same with a device error.
    QTest::newRow("parsing shows no details") << errorOf(2, {}, ExecStatus::TimedOut) << "Profile parsing failed!";
    QTest::newRow("profile count") << errorOf(8, {}, ExecStatus::None) << "Could not load profile count!";
    QTest::newRow("profile id") << errorOf(9, 4, ExecStatus::None) << "Could not load profile id number: 4!";
    QTest::newRow("max step count") << errorOf(10, {}, ExecStatus::None) << "Could not load maximum step count!";
    QTest::newRow("reset") << errorOf(13, {}, ExecStatus::None) << "Could not reset profile!";
    QTest::newRow("stop profile") << errorOf(14, {}, ExecStatus::None) << "Request to stop profile failed!";
    QTest::newRow("force stop") << errorOf(15, {}, ExecStatus::None) << "Request to stop stand failed!";
    QTest::newRow("position and speed") << errorOf(16, {}, ExecStatus::None)
                                        << "Request to set position and speed failed!";
    QTest::newRow("no gauge, no details") << errorOf(18, {}, ExecStatus::DeviceError, 7)
                                          << "Force gauge not connected to a stand!";
    // The operation decides whether there is a box at all: Failed alone opens none. The same goes
    // for 20 and -1, just outside the codes 1 to 19 that have a message.
    QTest::newRow("operation 0") << errorOf(0, {}, ExecStatus::Failed) << QString();
    QTest::newRow("stream's end") << errorOf(19, {}, ExecStatus::None)
                                  << "Request to stop sending data failed!";
    QTest::newRow("unknown operation") << errorOf(20, {}, ExecStatus::Failed) << QString();
    QTest::newRow("negative operation") << errorOf(-1, {}, ExecStatus::Failed) << QString();
}

void TestErrorHandler::messages()
{
    QFETCH(ExecError, error);
    QFETCH(QString, text);

    RecordingMessageBoxHandler boxes;
    Ryn::MessageBoxManager manager(boxes);
    Ryn::ErrorHandler handler(manager);
    // The spy has to be connected before handleError(), since it records only what is emitted
    // after that.
    QSignalSpy home(&handler, &Ryn::ErrorHandler::resetHomePosition);
    handler.handleError(error);

    // Checked ahead of the early return, so that rows without a box are covered too.
    QCOMPARE(home.count(), 0);
    if (text.isEmpty()) {
        QVERIFY(boxes.requests.isEmpty());
        return;
    }
    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.questions.first(), false);
    QCOMPARE(RecordingMessageBoxHandler::shownText(boxes.requests.first()), text);
    // Looks at the raw request, where the reply is still marked up. The reply is fixed to E6,
    // which fits the one device error row that shows details; a new row with another device code
    // needs this line changed. Operation 18 shows no details and is left out.
    if (error.status.kind == ExecStatus::DeviceError && error.code != 18)
        QVERIFY(boxes.requests.first().text.contains("<tt>E6 (Force exceeded)</tt>"));
}

void TestErrorHandler::unknownPositionOnlyAsksForHome_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestErrorHandler::unknownPositionOnlyAsksForHome()
{
    QFETCH(bool, answer);
    RecordingMessageBoxHandler boxes;
    boxes.answer = answer;
    Ryn::MessageBoxManager manager(boxes);
    Ryn::ErrorHandler handler(manager);
    QSignalSpy home(&handler, &Ryn::ErrorHandler::resetHomePosition);

    // Operation 16 again, which has a plain failure message in the table above. Here the device's
    // code 2 replaces that message with the question, so exactly one box is expected and not two.
    handler.handleError(errorOf(16, {}, ExecStatus::DeviceError, 2));

    QCOMPARE(boxes.requests.size(), 1);
    QCOMPARE(boxes.questions.first(), true);
    QVERIFY(RecordingMessageBoxHandler::shownText(boxes.requests.first()).startsWith("Unknown position."));
    // A no must leave the stand alone: the signal count is 1 for yes and 0 for no.
    QCOMPARE(home.count(), answer ? 1 : 0);
}

QTEST_MAIN(TestErrorHandler)
#include "tst_errorhandler.moc"
