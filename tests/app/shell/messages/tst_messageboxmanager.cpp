/*
 * Calls the show and ask methods of the message box manager and checks the request that reaches
 * the box handler: its text, icon and format, and whether it was put as a question. The plain
 * messages share one table whose rows carry the call itself, so one test body serves methods with
 * different arguments. The questions have tests of their own, because there the recorder's preset
 * answer must also come back as the return value.
 */
#include "app/shell/messages/MessageBoxManager.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QtTest>

#include <functional>

namespace {

using RecordingHandler = RecordingMessageBoxHandler;

// Gives the text as the user reads it, so the expected strings can use newlines where the request
// holds markup.
QString shown(const Common::MessageBoxRequest& request)
{
    return RecordingMessageBoxHandler::shownText(request);
}

} // namespace

using Call = std::function<void(Ryn::MessageBoxManager&)>;
// Needed before Call can be a column type of the test table. The macro specialises a Qt template
// and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Call)

class TestMessageBoxManager : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void questions_data();
    void questions();
    void newRunQuestionShowsTheUnitsAsText();
};

void TestMessageBoxManager::messages_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("text");
    const QString timedOut = QStringLiteral("\n\nError details:\nCommand timed out!");
    // The call goes through the gauge's interface, so it is that interface's
    // showStartSendingFailed() which is tested.
    QTest::newRow("gauge start") << Call([](auto& m) { static_cast<Ryn::Fg::IMessageBoxes&>(m).showStartSendingFailed(); })
                                 << "Request to start sending data failed!";
    // The whole text is compared, down to the trailing newline, so a change of wording in the
    // manager has to be repeated here.
    QTest::newRow("gauge interval")
        << Call([](auto& m) { m.showIntervalTooSmall(5, 9600); })
        << "Interval set on device (5 ms) is too small for currently used baud rate (9600 bps)!\n"
           "It is not possible to send enough data in timeframe determied by baud rate.\n\n"
           "If you want to use the interval which is currently set, you need to change baud rate on the device:\n"
           "Configuration > Interface > Smp.time: > Used Interface > Baudrate = 115200\n"
           "If you change baud rate, you will need to connect to the device again!\n\n"
           "If you want to use current baud rate, you need to change the interval:\n"
           "Measurement > Speed > Smp.time\n";
    QTest::newRow("gauge samples outside a run")
        << Call([](auto& m) { m.showSamplesOutsideRun(42); })
        << "The force gauge was already sending data when it was connected. Samples received "
           "before it stopped belong to no measurement and were not kept: 42.";
    // Empty details must drop the heading along with them; the next row shows the same message
    // with both.
    QTest::newRow("no details: message alone")
        << Call([](auto& m) { m.showStartProfileFailed(QString()); }) << "Could not start profile!";
    QTest::newRow("details under the message")
        << Call([](auto& m) { m.showStartProfileFailed("Command timed out!"); })
        << "Could not start profile!" + timedOut;
    QTest::newRow("numbered") << Call([](auto& m) { m.showLoadProfileFailed(7, QString()); })
                              << "Could not load profile number: 7!";
    QTest::newRow("numbered id") << Call([](auto& m) { m.showLoadProfileIdFailed(2, "Command timed out!"); })
                                 << "Could not load profile id number: 2!" + timedOut;
    QTest::newRow("profile line refused")
        << Call([](auto& m) { m.showProfileWriteFailed(3, "Command timed out!"); })
        << "Could not upload profile number: 3!" + timedOut;
    // -1 stands for no step at all, which gives a message without a step number.
    QTest::newRow("upload, no step")
        << Call([](auto& m) { m.showProfileUploadFailed(-1, QString()); }) << "Profile upload to device failed!";
    // The step index counts from zero while the text counts from one: 0 is told as step 1. Nothing
    // was uploaded before it except the main profile information.
    QTest::newRow("upload, first step")
        << Call([](auto& m) { m.showProfileUploadFailed(0, QString()); })
        << "\nError occurred when uploading step 1!\nPlease note that:\nMain profile information was uploaded to "
           "device.";
    // Index 1 is step 2, and the single step before it is listed as [1], not as a range.
    QTest::newRow("upload, second step")
        << Call([](auto& m) { m.showProfileUploadFailed(1, QString()); })
        << "\nError occurred when uploading step 2!\nPlease note that:\nMain profile information and steps of id: "
           "[1] were uploaded to device.";
    // Index 4 is step 5, so steps 1 to 4 had gone through and are given as the range [1-4]. The
    // details still follow at the end.
    QTest::newRow("upload, fifth step")
        << Call([](auto& m) { m.showProfileUploadFailed(4, "Command failed!"); })
        << "\nError occurred when uploading step 5!\nPlease note that:\nMain profile information and steps of id: "
           "[1-4] were uploaded to device.\n\nError details:\nCommand failed!";
    QTest::newRow("gauge missing") << Call([](auto& m) { m.showGaugeNotConnected(); })
                                   << "Force gauge not connected to a stand!";
    QTest::newRow("no gauge connected") << Call([](auto& m) { m.showNoGaugeConnected(); })
                                        << "No force gauge is connected!";
}

void TestMessageBoxManager::messages()
{
    QFETCH(Call, call);
    RecordingHandler handler;
    Ryn::MessageBoxManager manager(handler);
    call(manager);
    QCOMPARE(handler.requests.size(), 1);
    QCOMPARE(handler.questions.first(), false);
    // QCOMPARE wants the same type on both sides, hence the enum values are cast to match the
    // request's integer fields.
    QCOMPARE(handler.requests.first().icon, qint32(QMessageBox::Warning));
    QCOMPARE(handler.requests.first().textFormat, qint32(Qt::RichText));
    // QTEST fetches the "text" column itself, which is why it is not fetched above.
    QTEST(shown(handler.requests.first()), "text");
}

void TestMessageBoxManager::questions_data()
{
    QTest::addColumn<bool>("home");
    QTest::addColumn<bool>("answer");
    QTest::newRow("home, yes") << true << true;
    QTest::newRow("home, no") << true << false;
    QTest::newRow("different app, yes") << false << true;
    QTest::newRow("different app, no") << false << false;
}

void TestMessageBoxManager::questions()
{
    QFETCH(bool, home);
    QFETCH(bool, answer);
    RecordingHandler handler;
    handler.answer = answer;
    Ryn::MessageBoxManager manager(handler);
    // The column "home" selects the question; either way the answer preset in the recorder has to
    // be returned unchanged.
    QCOMPARE(home ? manager.askMoveToHome() : manager.askLoadDifferentApp(), answer);
    // Comparing the whole list checks two things at once: there was exactly one box, and it was a
    // question.
    QCOMPARE(handler.questions, QList<bool>{true});
    const Common::MessageBoxRequest request = handler.requests.first();
    QCOMPARE(request.textFormat, qint32(Qt::RichText));
    if (home) {
        QCOMPARE(request.icon, qint32(QMessageBox::Warning));
        // The home button's picture is part of the markup, so it is looked for in the raw request
        // and not in the shown text.
        QVERIFY(request.text.contains(
            "<img src=\":/icons_lifting_2/home.svg\" width=\"20\" height=\"20\"> button)<br>(Warning: Stand"));
        QVERIFY(shown(request).startsWith("Unknown position.\nAfter switching on Stand has to move"));
    } else {
        QCOMPARE(request.icon, qint32(QMessageBox::Question));
        QCOMPARE(shown(request), QStringLiteral("Profile in the file is of different app than currently chosen.\n"
                                                "Do you want to load it anyway?"));
    }
}

// The unit carries tags of its own, and they must appear letter by letter in the question. A unit
// taken as markup would turn bold and lose its tags.
void TestMessageBoxManager::newRunQuestionShowsTheUnitsAsText()
{
    for (const bool answer : {true, false}) {
        // A new recorder for each answer, so that the list of questions starts empty and first()
        // is the box of this round.
        RecordingHandler handler;
        handler.answer = answer;
        Ryn::MessageBoxManager manager(handler);
        // The first argument is the unit of the data on show, the second the one the gauge
        // measures in now; the second appears twice in the text.
        QCOMPARE(manager.askNewRunInUnit(QStringLiteral("N"), QStringLiteral("<b>lbf</b>")), answer);
        QCOMPARE(handler.questions, QList<bool>{true});
        QCOMPARE(shown(handler.requests.first()),
                 QStringLiteral("The force gauge now measures in <b>lbf</b>, the data shown is in N.\n"
                                "Clear the data and record in <b>lbf</b>?"));
    }
}

QTEST_MAIN(TestMessageBoxManager)
#include "tst_messageboxmanager.moc"
