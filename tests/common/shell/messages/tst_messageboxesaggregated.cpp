/*
 * Calls the operations of Common::MessageBoxesAggregated with a recording handler in place of real
 * boxes and compares the recorded request with the expected icon, kind and wording. The data
 * functions carry the operation itself as a callable, so one test body serves many operations.
 * Wording is compared through RecordingHandler::shownText, not by the raw text of the request.
 * Further tests pass in paths and reasons with markup or placeholders, character positions outside
 * the text, and a language change between two boxes.
 */
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QTranslator>
#include <QtTest>

#include <functional>

using RecordingHandler = RecordingMessageBoxHandler;

using Call = std::function<void(Common::MessageBoxesAggregated&)>;
// QtTest stores table cells by meta type, so the std::function needs this declaration before
// addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Call)

class TestMessageBoxesAggregated : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void questionsReturnTheAnswer();
    void outsideTextsAreShownLiterally_data();
    void outsideTextsAreShownLiterally();
    void cannotEncodeQuotesOnlyCharactersInsideTheText_data();
    void cannotEncodeQuotesOnlyCharactersInsideTheText();
    void textFollowsLanguageBetweenBoxes();
};

// Pairs a call with its icon, whether it must be asked as a question, and its full text. Icon and
// question are separate columns because they vary independently: clearing the data asks with the
// question icon, uploading firmware asks with the warning icon, and a JSON error merely informs
// with that same warning icon.
void TestMessageBoxesAggregated::operations_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("text");

    using M = Common::MessageBoxesAggregated;
    // Plain ints fit the int column, which operations() compares with the recorded icon.
    const int info = QMessageBox::Information, warn = QMessageBox::Warning,
              crit = QMessageBox::Critical, quest = QMessageBox::Question;
    QTest::newRow("nothing to save") << Call([](M& m) { m.showNothingToSave(); }) << warn << false
                                     << "No data to save!";
    QTest::newRow("clear data") << Call([](M& m) { m.askClearData(); }) << quest << true
                                << "Are you sure you want to clear all the data?";
    // The line, 3, and the column, 14, differ, so swapping them would change the text and fail the
    // row.
    QTest::newRow("json error")
        << Call([](M& m) { m.showJsonParseError("/w/p.json", "unterminated object", 3, 14); })
        << warn << false
        << "Could not parse json file!\nThe following error occured:\n\n"
           "unterminated object at line 3, column 14\n\n/w/p.json";
    // The position counts from zero: index 1 in abc is b.
    QTest::newRow("cannot encode") << Call([](M& m) { m.showCannotEncode("abc", 1); }) << warn << false
                                   << "Cannot encode character: b, ocurring in text: abc";
    QTest::newRow("firmware updated") << Call([](M& m) { m.showFirmwareUpdated(); }) << info << false
                                      << "Firmware updated successfully";
    QTest::newRow("firmware failed") << Call([](M& m) { m.showFirmwareUpdateFailed(); }) << crit
                                     << false << "Firmware update failed";
    QTest::newRow("firmware file refused")
        << Call([](M& m) { m.showFirmwareFileRefused("/fw/g.S19", "Line 2: not a record"); })
        << crit << false << "Firmware update failed\n\n/fw/g.S19\n\nLine 2: not a record";
    QTest::newRow("upload firmware") << Call([](M& m) { m.askUploadFirmware("C:/fw/stand.S19"); })
                                     << warn << true
                                     << "Are you sure you wish to upload this file as a firmware to "
                                        "device?\n\nC:/fw/stand.S19";
    QTest::newRow("invalid file") << Call([](M& m) { m.showInvalidFile(); }) << warn << false
                                  << "Chosen file is invalid!";
    QTest::newRow("clear logs") << Call([](M& m) { m.askClearLogs(); }) << quest << true
                                << "Are you sure you want to clear the logs database?\nThis action "
                                   "cannot be reversed, consider using filters.";
    QTest::newRow("restore commands") << Call([](M& m) { m.askRestoreDefaultCommands(); }) << quest
                                      << true
                                      << "Are you sure you want to set commands back to default?";
    QTest::newRow("command not sent") << Call([](M& m) { m.showCommandNotSent(); }) << warn << false
                                      << "Could not send terminal command!";
    QTest::newRow("file open error")
        << Call([](M& m) { m.showFileOpenError("/w/p.json", "Permission denied"); }) << warn << false
        << "There was an error while trying to open a file\n\n/w/p.json\n\nPermission denied";
    QTest::newRow("file save error")
        << Call([](M& m) { m.showFileSaveError("/tmp/w.json", "No space left on device"); }) << warn
        << false << "The file could not be saved:\n/tmp/w.json\n\nNo space left on device";
    QTest::newRow("settings not usable")
        << Call([](M& m) {
               m.showSettingsNotUsable("/home/u/.config/Varnek/Varnek Morvane.conf",
                                       "Permission denied");
           })
        << warn << false
        << "The settings could not be read from:\n/home/u/.config/Varnek/Varnek Morvane.conf\n\n"
           "Permission denied\n\nThe program starts with its default settings and keeps changes "
           "to them only until it closes.";
    // Differs from the previous row in its closing paragraph: a failed save says nothing about
    // default settings, so mixing up the two operations fails here.
    QTest::newRow("settings not saved")
        << Call([](M& m) {
               m.showSettingsNotSaved("/home/u/.config/Varnek/Varnek Morvane.conf",
                                      "Permission denied");
           })
        << warn << false
        << "The settings could not be saved to:\n/home/u/.config/Varnek/Varnek Morvane.conf\n\n"
           "Permission denied\n\nChanges to them are kept only until the program closes.";
    // The path follows on the same line here, while the started and ended texts give it a line of
    // its own.
    QTest::newRow("export not started") << Call([](M& m) { m.showExportNotStarted("/tmp/log.csv"); })
                                        << warn << false
                                        << "Could not start export to a file: /tmp/log.csv";
    QTest::newRow("export started") << Call([](M& m) { m.showExportStarted("/tmp/log.csv"); }) << info
                                    << false << "Started exporting to a file:\n/tmp/log.csv";
    QTest::newRow("export ended") << Call([](M& m) { m.showExportEnded("/tmp/log.csv"); }) << info
                                  << false << "Ended exporting to a file:\n/tmp/log.csv";
    QTest::newRow("unsaved results") << Call([](M& m) { m.askDiscardUnsavedResults(); }) << warn
                                     << true
                                     << "You have unsaved results.\nAre you sure you want to proceed?";
    QTest::newRow("unsaved workspace") << Call([](M& m) { m.askDiscardUnsavedWorkspace(); }) << warn
                                       << true
                                       << "You have unsaved changes in your workspace.\nAre you sure "
                                          "you want to proceed?";
    QTest::newRow("search while connected")
        << Call([](M& m) { m.askSearchWhileConnected(); }) << quest << true
        << "The program is already connected to a device.\nNew search will cause "
           "disconnection.\n\nAre you sure you want to proceed?";
    QTest::newRow("switch while connected")
        << Call([](M& m) { m.askSwitchWhileConnected(); }) << quest << true
        << "The program is already connected to a device.\nConnecting to another device will "
           "cause disconnection.\n\nAre you sure you want to proceed?";
    QTest::newRow("no baud rate") << Call([](M& m) { m.showNoBaudRate(); }) << info << false
                                  << "No baud rate selected!\nAt least one baud rate must be selected!";
    QTest::newRow("no search mode") << Call([](M& m) { m.showNoSearchMode(); }) << info << false
                                    << "No search mode selected!\nAt least one search mode must be "
                                       "selected!";
}

void TestMessageBoxesAggregated::operations()
{
    QFETCH(Call, call);
    QFETCH(int, icon);
    QFETCH(bool, question);
    QFETCH(QString, text);

    // Declared before messages, and so destroyed after it: the handler has to outlive the object
    // that sends requests to it.
    RecordingHandler handler;
    Common::MessageBoxesAggregated messages(handler);
    call(messages);
    // Comes before the calls to first(), which need a non-empty list. It also fails an operation
    // that shows two boxes.
    QCOMPARE(handler.requests.size(), 1);
    QCOMPARE(handler.requests.first().icon, icon);
    // Entry 0 of questions belongs to entry 0 of requests.
    QCOMPARE(handler.questions.first(), question);
    QCOMPARE(RecordingHandler::shownText(handler.requests.first()), text);
}

// Tries both answers, because an operation that returned a constant would pass with one of them.
// False has to come back from the first two questions and true from the other two.
void TestMessageBoxesAggregated::questionsReturnTheAnswer()
{
    RecordingHandler handler;
    Common::MessageBoxesAggregated messages(handler);
    handler.answer = false;
    QVERIFY(!messages.askClearData());
    QVERIFY(!messages.askUploadFirmware(QStringLiteral("a.S19")));
    handler.answer = true;
    QVERIFY(messages.askDiscardUnsavedWorkspace());
    QVERIFY(messages.askSearchWhileConnected());
}

// Passes in text that comes from outside the program, such as paths and error causes, at different
// places in the templates. The expected text repeats those characters unchanged.
void TestMessageBoxesAggregated::outsideTextsAreShownLiterally_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("text");

    using M = Common::MessageBoxesAggregated;
    // Holds tags and an ampersand. A box that took them for rich text would swallow the tags and
    // show a path that does not exist.
    const QString path = QStringLiteral("/data/<b>bold</b> & <i>x</i>.S19");
    QTest::newRow("firmware path keeps its own line after a blank line")
        << Call([path](M& m) { m.askUploadFirmware(path); })
        << "Are you sure you wish to upload this file as a firmware to device?\n\n" + path;
    // Path and reason stand in the middle of this text, so the closing paragraph must also survive
    // the %1 in the reason.
    QTest::newRow("settings path")
        << Call([path](M& m) { m.showSettingsNotUsable(path, "Not a regular file <%1>"); })
        << "The settings could not be read from:\n" + path
               + "\n\nNot a regular file <%1>\n\nThe program starts with its default settings "
                 "and keeps changes to them only until it closes.";
    QTest::newRow("export path") << Call([path](M& m) { m.showExportStarted(path); })
                                 << "Started exporting to a file:\n" + path;
    QTest::newRow("export path on the first line")
        << Call([path](M& m) { m.showExportNotStarted(path); })
        << "Could not start export to a file: " + path;
    QTest::newRow("placeholder inside the argument stays")
        << Call([path](M& m) { m.showJsonParseError(path, "bad %2 <here>", 1, 2); })
        << "Could not parse json file!\nThe following error occured:\n\nbad %2 <here> at line 1, "
           "column 2\n\n" + path;
    QTest::newRow("file not opened: its path and the cause")
        << Call([path](M& m) { m.showFileOpenError(path, "Permission denied <%1>"); })
        << "There was an error while trying to open a file\n\n" + path
               + "\n\nPermission denied <%1>";
    QTest::newRow("firmware refused: its path and the cause")
        << Call([path](M& m) { m.showFirmwareFileRefused(path, "Line 1: <%1>"); })
        << "Firmware update failed\n\n" + path + "\n\nLine 1: <%1>";
    // Index 1 of the four typed characters is the percent sign, so the quoted character and the
    // text around it could both be mistaken for placeholders.
    QTest::newRow("typed text with markup and placeholders")
        << Call([](M& m) { m.showCannotEncode("<%1>", 1); })
        << "Cannot encode character: %, ocurring in text: <%1>";
    QTest::newRow("unusable file: its path and the reason")
        << Call([path](M& m) { m.showJsonFileNotUsable(path, "The value of \"Id\" cannot be used: <%1>."); })
        << "The file could not be used:\n" + path + "\n\nThe value of \"Id\" cannot be used: <%1>.";
    QTest::newRow("file not saved: its path and the cause")
        << Call([path](M& m) { m.showFileSaveError(path, "No space left on device <%1>"); })
        << "The file could not be saved:\n" + path + "\n\nNo space left on device <%1>";
}

void TestMessageBoxesAggregated::outsideTextsAreShownLiterally()
{
    QFETCH(Call, call);
    QFETCH(QString, text);

    RecordingHandler handler;
    Common::MessageBoxesAggregated messages(handler);
    call(messages);
    QCOMPARE(handler.requests.size(), 1);
    QCOMPARE(RecordingHandler::shownText(handler.requests.first()), text);
}

// In abc the positions 0 to 2 name a character. Position 3 equals the length and is the first one
// past the end, and -1 is the last one before the start.
void TestMessageBoxesAggregated::cannotEncodeQuotesOnlyCharactersInsideTheText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("character");

    QTest::newRow("first") << 0 << "a";
    QTest::newRow("last") << 2 << "c";
    // From here on the expected character is empty: a position outside the text must not fall back
    // to the nearest character.
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("one past the end") << 3 << "";
    QTest::newRow("far outside") << 1000000 << "";
}

void TestMessageBoxesAggregated::cannotEncodeQuotesOnlyCharactersInsideTheText()
{
    QFETCH(int, index);
    QFETCH(QString, character);

    RecordingHandler handler;
    Common::MessageBoxesAggregated messages(handler);
    messages.showCannotEncode(QStringLiteral("abc"), index);
    // For index 3 nothing stands between "character: " and the comma, but the rest of the sentence
    // and the text abc are still shown.
    QCOMPARE(RecordingHandler::shownText(handler.requests.first()),
             QStringLiteral("Cannot encode character: %1, ocurring in text: abc").arg(character));
}

// One MessageBoxesAggregated object serves both languages, so this passes only if the wording is
// looked up at each call and not kept from construction or from the first box.
void TestMessageBoxesAggregated::textFollowsLanguageBetweenBoxes()
{
    RecordingHandler handler;
    Common::MessageBoxesAggregated messages(handler);
    messages.showExportEnded(QStringLiteral("a.csv"));

    QTranslator polish;
    // The catalogue comes from the Qt resources; without it the test stops here and does not go on
    // to compare untranslated text.
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    // Same operation and argument as before the switch, so language is the only difference between
    // requests 0 and 1.
    messages.showExportEnded(QStringLiteral("a.csv"));
    messages.showNothingToSave();
    // Recorded requests keep the wording of the moment they were made, so they can be compared
    // after the translator is gone. Removing it first also matters because a failing QCOMPARE
    // leaves the function at once.
    QCoreApplication::removeTranslator(&polish);

    QCOMPARE(RecordingHandler::shownText(handler.requests.at(0)), QStringLiteral("Ended exporting to a file:\na.csv"));
    QCOMPARE(RecordingHandler::shownText(handler.requests.at(1)), QStringLiteral("Zakończono eksport do pliku:\na.csv"));
    QCOMPARE(RecordingHandler::shownText(handler.requests.at(2)), QStringLiteral("Brak danych do zapisania!"));
}

QTEST_MAIN(TestMessageBoxesAggregated)
#include "tst_messageboxesaggregated.moc"
