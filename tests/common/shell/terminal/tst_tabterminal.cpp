/*
 * Builds the terminal tab on a real signal handler and log handler and checks its actions, command
 * rows, sending, copying and clearing. The device and the message boxes are replaced by recorders,
 * so a test acts on the tab's widgets and then compares the bytes sent and the boxes called. For
 * each test init() clears the stored settings and resets both recorders; the test then makes its
 * own tab and destroys it before cleanup() takes the handlers away. Log records are given directly
 * to onNewLog().
 */
#include "common/communication/coders/MultiCoder.h"
#include "common/communication/device/ICheckConnection.h"
#include "common/communication/device/ISendString.h"
#include "common/communication/log/Logger.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/data/widgets/KivoContextMenu.h"
#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/terminal/KivoCommandWidget.h"
#include "common/shell/terminal/LogModelHandler.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/terminal/TabTerminalFactory.h"
#include "common/shell/terminal/TerminalSignalHandler.h"
#include "common/shell/terminal/Ui_TabTerminal.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <memory>

using Common::TabTerminal;

namespace {

// Agrees to everything and records nothing. It only serves the objects that need a box handler to
// be built; the boxes the tests look at go to TerminalBoxes.
class SilentBoxes : public Common::AbstractMessageBoxHandler
{
public:
    bool show(const Common::MessageBoxRequest&) override { return true; }
    bool ask(const Common::MessageBoxRequest&) override { return true; }
};

// The terminal's questions and notices, answered and logged.
class TerminalBoxes : public Common::IMessageBoxesTerminal, public Common::IMessageBoxesEncoding
{
public:
    bool askClearLogs() override { calls << "askClear"; return answer; }
    bool askRestoreDefaultCommands() override { calls << "askRestore"; return answer; }
    void showCommandNotSent() override { calls << "notSent"; }
    void showCannotEncode(const QString& text, int index) override
    {
        // Keeps both arguments in the entry, so a test can check the reported position as well as
        // the text.
        calls << QStringLiteral("cannotEncode(%1,%2)").arg(text).arg(index);
    }

    // Given to both questions; a test sets it to false to play a user who says No.
    bool answer = true;
    // Calls in the order they came. Comparing the whole list also shows that no further box
    // appeared.
    QStringList calls;
};

// A device that takes or refuses the bytes and remembers them.
class Device : public Common::Communication::ISendString, public Common::Communication::ICheckConnection
{
public:
    // Records the bytes before answering, so a refused send is still in the list. The "device
    // refuses" rows expect both the bytes and the notice.
    bool sendString(const QByteArray& bytes) override
    {
        sent << bytes;
        return accepts;
    }
    void setConnectionCheck(bool on) override { checks << on; }

    bool accepts = true;
    QList<QByteArray> sent;
    QList<bool> checks;
};

} // namespace

class TestTabTerminal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void actionsInOrder();
    void builtInRowsAndTheirSettings();
    void resetAsksOnlyOverText_data();
    void resetAsksOnlyOverText();
    void sendRules_data();
    void sendRules();
    void helpMenuFillsWithoutSending();
    void copyFormat();
    void clearingAsksFirst();

private:
    TabTerminal* makeTab();

    // Declared before the objects built on it, as are the coder, boxes and device, so it is
    // destroyed after them.
    SilentBoxes m_boxHandler;
    std::unique_ptr<Common::MessageBoxesAggregated> m_messages;
    std::unique_ptr<Common::CsvControllerDeps> m_csv;
    std::unique_ptr<Common::FileUtilFactory> m_files;
    Common::Communication::Encoding::MultiCoder m_coder;
    Common::Communication::Logger m_log;
    std::unique_ptr<Common::LogModelHandler> m_logHandler;
    TerminalBoxes m_boxes;
    Device m_device;
    std::unique_ptr<Common::TerminalSignalHandler> m_signals;
};

void TestTabTerminal::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_coder.setCurrentCoder(Common::Communication::Encoding::MultiCoder::Device);
}

void TestTabTerminal::init()
{
    // Command rows are stored in the settings. Without this, texts saved by one test would replace
    // the built-in commands in the next.
    QSettings().clear();
    m_messages = std::make_unique<Common::MessageBoxesAggregated>(m_boxHandler);
    m_csv = std::make_unique<Common::CsvControllerDeps>(m_boxHandler);
    m_files = std::make_unique<Common::FileUtilFactory>(*m_messages);
    m_logHandler = std::make_unique<Common::LogModelHandler>(m_coder, *m_csv, *m_files, nullptr, 5);
    m_logHandler->setLogFetcher(&m_log);
    // The device and the boxes are each passed twice, because each implements two interfaces.
    m_signals = std::make_unique<Common::TerminalSignalHandler>(m_coder, m_device, m_device, m_boxes, m_boxes);
    // Assigns new values to the same objects, so the references the signal handler has just taken
    // stay valid.
    m_boxes = TerminalBoxes();
    m_device = Device();
}

// Takes the objects down in the reverse order of init(), so none outlives what it was built on.
void TestTabTerminal::cleanup()
{
    m_signals.reset();
    m_logHandler.reset();
    m_files.reset();
    m_csv.reset();
    m_messages.reset();
}

// The tab has no parent, so the caller owns it. Each test wraps it in a unique_ptr at once, which
// destroys it before cleanup() resets the handlers it refers to.
TabTerminal* TestTabTerminal::makeTab()
{
    return Common::createTabTerminal({*m_signals, m_boxes, *m_logHandler, false}, nullptr);
}

void TestTabTerminal::actionsInOrder()
{
    std::unique_ptr<TabTerminal> tab(makeTab());
    const QStringList texts{"Auto check connection", "Format with CRLF", "Reverse commands to default",
                            "Filter messages", "Hide/Show columns", "Save messages logs",
                            "Save raw logs", "Clear logs"};
    QCOMPARE(tab->iconActions().size(), 8);
    // Compares by position, so a reordered action fails even when all the texts are present.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(tab->iconActions().at(i)->action()->text(), texts.at(i));
    QCOMPARE(tab->title(), QStringLiteral("Tab terminal"));
    QVERIFY(tab->action(TabTerminal::AutoCheck)->action()->isCheckable());
    // A new tab starts with the connection check off and CR LF formatting on.
    QVERIFY(!tab->action(TabTerminal::AutoCheck)->action()->isChecked());
    QVERIFY(tab->action(TabTerminal::FormatCrLf)->action()->isChecked());
    QVERIFY(!tab->action(TabTerminal::Reset)->action()->isCheckable());

    // The two switches reach the device's echo check and the log's form.
    tab->action(TabTerminal::AutoCheck)->setChecked(true);
    tab->action(TabTerminal::AutoCheck)->setChecked(false);
    // Exactly two entries: each switch reaches the device once, and making the tab sends it
    // nothing.
    QCOMPARE(m_device.checks, (QList<bool>{true, false}));
    tab->action(TabTerminal::FormatCrLf)->setChecked(false);
    QVERIFY(!m_logHandler->formatMode());
    QCOMPARE(tab->form()->logTableView->model(), &m_logHandler->rawModel());
}

void TestTabTerminal::builtInRowsAndTheirSettings()
{
    // The built-in commands in row order; the index is also the key under which a row is stored.
    const QStringList gauge{"ST", "SI", "SZ", "Sx1", "Sx2", "Sx3", "SL9", "SH99", "SM0.9",
                            "SN09EXAMPLE_TEXT", "SJ", "SW9"};
    {
        // The inner block destroys the first tab before the settings are read, so its rows must
        // have been stored by then.
        std::unique_ptr<TabTerminal> tab(makeTab());
        // Twelve built-in rows and one free row at the end.
        QCOMPARE(tab->commandRows().size(), 13);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(tab->commandRows().at(i)->commandLine()->text(), gauge.at(i));
            QVERIFY(tab->commandRows().at(i)->crlfBox()->isChecked());
        }
        QVERIFY(tab->commandRows().last()->commandLine()->text().isEmpty());
        QVERIFY(m_boxes.calls.isEmpty());
        tab->commandRows().at(0)->commandLine()->setText("SJ");
        tab->commandRows().at(1)->commandLine()->clear();
        tab->commandRows().last()->commandLine()->setText("never kept");
    }
    QSettings settings;
    settings.beginGroup("TERMINAL_COMMANDS");
    // Keys 0 to 11. The cleared row 1 keeps its key with an empty value, and the free row has
    // none.
    QCOMPARE(settings.childKeys().size(), 12);
    QCOMPARE(settings.value("0").toString(), QStringLiteral("SJ"));
    QCOMPARE(settings.value("11").toString(), QStringLiteral("SW9"));
    settings.endGroup();

    std::unique_ptr<TabTerminal> again(makeTab());
    QCOMPARE(again->commandRows().at(0)->commandLine()->text(), QStringLiteral("SJ"));
    // An emptied row stays empty in the next tab: a stored empty text counts as the user's choice
    // and does not bring "SI" back.
    QVERIFY(again->commandRows().at(1)->commandLine()->text().isEmpty());
    QVERIFY(again->commandRows().last()->commandLine()->text().isEmpty());
    QVERIFY(m_boxes.calls.isEmpty());
}

// Only the first row decides whether to ask. In the empty case the other built-in rows still hold
// text, yet no question comes, and the rows are reset although the answer is set to No.
void TestTabTerminal::resetAsksOnlyOverText_data()
{
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty first row: no question") << "" << false << QStringList{} << "ST";
    QTest::newRow("text, No keeps the rows") << "mine" << false << QStringList{"askRestore"} << "mine";
    QTest::newRow("text, Yes resets") << "mine" << true << QStringList{"askRestore"} << "ST";
}

void TestTabTerminal::resetAsksOnlyOverText()
{
    QFETCH(QString, firstRow);
    QFETCH(bool, answer);
    QFETCH(QStringList, calls);
    QFETCH(QString, after);

    std::unique_ptr<TabTerminal> tab(makeTab());
    auto* first = tab->commandRows().first();
    first->commandLine()->setText(firstRow);
    // The opposite of the built-in state, so the box shows whether the reset ran: it is checked
    // again only when the text has gone back to "ST".
    first->crlfBox()->setChecked(false);
    tab->commandRows().last()->commandLine()->setText("extra");
    m_boxes.answer = answer;

    tab->action(TabTerminal::Reset)->button()->click();

    QCOMPARE(m_boxes.calls, calls);
    QCOMPARE(first->commandLine()->text(), after);
    QCOMPARE(first->crlfBox()->isChecked(), after == "ST");
    // The free row is not part of the built-in set, so a reset leaves it alone.
    QCOMPARE(tab->commandRows().last()->commandLine()->text(), QStringLiteral("extra"));
}

// Each row gives the typed text, the CR/LF box, the device's answer and the way of sending, then
// the exact bytes and boxes expected.
void TestTabTerminal::sendRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("crlf");
    QTest::addColumn<bool>("accepts");
    // 0: the row's button is clicked; otherwise the key pressed in its field.
    QTest::addColumn<int>("key");
    QTest::addColumn<QList<QByteArray>>("sent");
    QTest::addColumn<QStringList>("calls");

    using Bytes = QList<QByteArray>;
    const int button = 0;
    QTest::newRow("SJ with CR/LF") << "SJ" << true << true << button << Bytes{"SJ\r\n"} << QStringList{};
    // The user types four characters, S, J, backslash and r; three bytes go out, the last being a
    // real carriage return.
    QTest::newRow("typed escape, no CR/LF") << "SJ\\r" << false << true << button << Bytes{"SJ\r"} << QStringList{};
    QTest::newRow("both escapes") << "a\\nb\\r" << false << true << button << Bytes{"a\nb\r"} << QStringList{};
    // An empty row is still sent when the box is checked, as the line end alone.
    QTest::newRow("empty row with CR/LF") << "" << true << true << button << Bytes{"\r\n"} << QStringList{};
    // Nothing reaches the device when one character cannot be encoded. The reported index 2 counts
    // from 0: S is 0, N is 1.
    QTest::newRow("text the coder cannot encode") << QString::fromUtf8("SN\u4e2d") << false << true
                                                  << button << Bytes{}
                                                  << QStringList{QString::fromUtf8("cannotEncode(SN\u4e2d,2)")};
    QTest::newRow("device refuses") << "SJ" << true << false << button << Bytes{"SJ\r\n"}
                                    << QStringList{"notSent"};
    // The keyboard's way: Enter in the field sends that row, once.
    QTest::newRow("Return in the field") << "GetInfo()" << true << true << int(Qt::Key_Return)
                                         << Bytes{"GetInfo()\r\n"} << QStringList{};
    QTest::newRow("keypad Enter, no CR/LF") << "SJ\\r" << false << true << int(Qt::Key_Enter)
                                            << Bytes{"SJ\r"} << QStringList{};
    QTest::newRow("Enter, device refuses") << "SJ" << true << false << int(Qt::Key_Return)
                                           << Bytes{"SJ\r\n"} << QStringList{"notSent"};
}

void TestTabTerminal::sendRules()
{
    QFETCH(QString, typed);
    QFETCH(bool, crlf);
    QFETCH(bool, accepts);
    QFETCH(int, key);
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QStringList, calls);

    std::unique_ptr<TabTerminal> tab(makeTab());
    m_device.accepts = accepts;
    // The free row starts empty and has no built-in command, but sends like the others.
    auto* row = tab->commandRows().last();
    row->commandLine()->setText(typed);
    row->crlfBox()->setChecked(crlf);

    if (key == 0) {
        row->sendButton()->click();
    } else {
        tab->show();
        // Keyboard focus needs an active window, so the test waits for that first and then for the
        // field to have the focus.
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        row->commandLine()->setFocus();
        QTRY_VERIFY(row->commandLine()->hasFocus());
        // The key goes to the window instead of the field, so it takes the usual way to the
        // focused widget. Keypad Enter carries the keypad modifier, as it does from a real
        // keyboard.
        QTest::keyClick(tab->windowHandle(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }

    // Compares the whole list, so a command sent twice by one key press would fail.
    QCOMPARE(m_device.sent, sent);
    QCOMPARE(m_boxes.calls, calls);
}

void TestTabTerminal::helpMenuFillsWithoutSending()
{
    std::unique_ptr<TabTerminal> tab(makeTab());
    tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(tab.get()));
    auto* row = tab->commandRows().last();
    QSignalSpy sends(row, &KivoCommandWidget::sendString);
    // Armed before the menu opens, because showContextMenu() returns only after the menu has
    // closed; the timer fires while the menu is up.
    QTimer::singleShot(50, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open nothing is chosen, and the text check below fails.
        if (!menu)
            return;
        // Picked by position, so an entry added above it in the menu shifts this index.
        menu->actions().at(10)->trigger();  // "Echo (SJ)"
        menu->close();
    });
    row->showContextMenu(QPoint(2, 2));
    QCOMPARE(row->commandLine()->text(), QStringLiteral("SJ"));
    // Checked at the row's signal and at the device: choosing an entry fills the field and leaves
    // sending to the user.
    QVERIFY(sends.isEmpty());
    QVERIFY(m_device.sent.isEmpty());
}

void TestTabTerminal::copyFormat()
{
    std::unique_ptr<TabTerminal> tab(makeTab());
    const QTime time(8, 0, 0, 5);
    m_logHandler->onNewLog({true, "COM1", QDate(2026, 1, 2), time, "1\r\n"});
    m_logHandler->onNewLog({false, "COM1", QDate(2026, 1, 2), time, "SJ\r\n"});
    QTableView* view = tab->form()->logTableView;
    // Hides the interface and the date. Hidden columns are left out of the copy altogether,
    // without an empty cell in their place.
    view->setColumnHidden(1, true);
    view->setColumnHidden(2, true);
    view->selectAll();

    // Sent to the tab, not the table, so the tab itself has to handle the copy shortcut.
    QTest::keyClick(tab.get(), Qt::Key_C, Qt::ControlModifier);

    // A tab follows each cell, the last included, and CR LF stands between rows but not after the
    // last one. Line ends inside a message are copied as the visible <CR><LF>, so they cannot
    // break a row.
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("IN\t08:00:00.005\t1<CR><LF>\t\r\nOUT\t08:00:00.005\tSJ<CR><LF>\t"));
}

void TestTabTerminal::clearingAsksFirst()
{
    std::unique_ptr<TabTerminal> tab(makeTab());
    m_logHandler->onNewLog({true, "COM1", QDate(2026, 1, 2), QTime(8, 0), "1\r\n"});
    // First round with No: the question is asked and the record must survive.
    m_boxes.answer = false;
    tab->action(TabTerminal::Clear)->button()->click();
    QCOMPARE(m_logHandler->rawModel().recordCount(), 1);
    m_boxes.answer = true;
    tab->action(TabTerminal::Clear)->button()->click();
    // One question per click; the second click asks again in spite of the earlier answer.
    QCOMPARE(m_boxes.calls, (QStringList{"askClear", "askClear"}));
    QCOMPARE(m_logHandler->rawModel().recordCount(), 0);
    QCOMPARE(m_logHandler->formattedModel().recordCount(), 0);
}

QTEST_MAIN(TestTabTerminal)
#include "tst_tabterminal.moc"
