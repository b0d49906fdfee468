/*
 * Tests the search tab alone, with a recording controller in place of the real one. User input
 * goes through the tab's buttons, icons and table and should come out as calls on the controller.
 * In the other direction the tests call the tab's own methods, as a controller would, and read the
 * widgets. Further tests cover the direct connection form with its stored values and the change of
 * language. The settings live in a temporary directory and are cleared before each test.
 */
#include "common/search/tab/DirectConnectionWidget.h"
#include "common/search/tab/ITabSearchingController.h"
#include "common/search/tab/TabSearching.h"
#include "common/search/tab/TabSearchingTrProvider.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/support/MarkingTranslator.h"

#include <QApplication>
#include <QLabel>
#include <QTranslator>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using Common::TabSearching;

namespace {

// Records what the tab asks; the tab decides nothing itself.
class RecordingController : public Common::ITabSearchingController
{
public:
    // Three rows, so that a test can tell the selected row from the first one. The model takes
    // ownership of the items.
    RecordingController()
    {
        for (int row = 0; row < 3; ++row)
            model.appendRow({new QStandardItem(QStringLiteral("CON")),
                             new QStandardItem(QStringLiteral("ttyUSB%1").arg(row))});
    }
    void searchClicked() override { calls << "search"; }
    void stopClicked() override { calls << "stop"; }
    // Keeps the pointer without logging the call, so a test can check who registered while the
    // list of calls still starts empty.
    void setTab(Common::ITabSearching* t) override { tab = t; }
    void updateConnectButton() override { calls << "update"; }
    void onTabShown() override { calls << "shown"; }
    void connectClicked(int row) override { calls << QStringLiteral("connect(%1)").arg(row); }
    void disconnectClicked() override { calls << "disconnect"; }
    void searchSettingsClicked() override { calls << "settings"; }
    void retranslateTable() override { calls << "retranslateTable"; }
    QAbstractItemModel* tableModel() override { return &model; }

    QStandardItemModel model;
    Common::ITabSearching* tab = nullptr;
    QStringList calls;
};

// The tab holds a reference to the controller and shows its model, so the controller is declared
// first and destroyed last.
struct Page
{
    RecordingController controller;
    TabSearching tab{{new TabSearchingTrProvider, controller}};

    GuiIconAction* action(TabSearching::ActionIndex i) const { return tab.iconAction(i); }
    const Common::Ui_TabSearching& ui() const { return tab.form(); }
    // Changing the selection makes the tab call updateConnectButton(), so a test that compares
    // calls clears the list after selecting.
    void select(int row)
    {
        ui().tableView->selectRow(row);
    }
};

QString logText(const Page& p)
{
    return p.ui().teDetails->toPlainText();
}

} // namespace

class TestTabSearching : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settingsDir.isValid());
        // The same redirection has to be in force before the first Page, because the direct
        // connection form reads its stored values when it is built.
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
        QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
        QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
    }

    void init() { QSettings().clear(); }

    void startsIdleWithItsActionsInOrder()
    {
        Page p;
        // The cast gives both sides the same type. The tab is a widget as well as an
        // ITabSearching, so the addresses of the two parts may differ.
        QCOMPARE(p.controller.tab, static_cast<Common::ITabSearching*>(&p.tab));
        QCOMPARE(p.tab.objectName(), QStringLiteral("TabSearching"));
        QCOMPARE(p.tab.title(), QStringLiteral("Tab searching"));
        QStringList texts;
        for (GuiIconAction* action : p.tab.iconActions()) {
            texts << action->action()->text();
            QVERIFY(!action->action()->icon().isNull());
        }
        // The order is part of the contract: positions in this list must agree with the
        // ActionIndex values used for iconAction().
        QCOMPARE(texts, QStringList({"Direct connection", "Connect", "Disconnect",
                                     "Search for devices", "Stop searching", "Settings",
                                     "Show details"}));
        QVERIFY(p.action(TabSearching::DetailsAction)->action()->isChecked());
        QVERIFY(!p.action(TabSearching::StopAction)->action()->isEnabled());
        QVERIFY(p.ui().searchButton->isEnabled());
        QVERIFY(!p.ui().stopButton->isEnabled());
        QVERIFY(!p.ui().pbSearching->isEnabled());
        QVERIFY(p.ui().connectButton->property("greyed").toBool());
        QCOMPARE(p.ui().connectButton->text(), QStringLiteral("Connect"));
        // The page is not shown in this test, so isVisible() would be false for all its widgets.
        // isVisibleTo() tells whether a widget would appear once the tab does.
        QVERIFY(p.ui().teDetails->isVisibleTo(&p.tab));
        QVERIFY(!p.tab.directConnectionWidget()->isVisibleTo(&p.tab));
        QVERIFY(p.action(TabSearching::DirectConnectionAction)->button()->isHidden());
        QCOMPARE(p.ui().tableView->model(), &p.controller.model);
        QCOMPARE(p.tab.connectionButtonState(), 0);
    }

    void searchingLooksAndLog()
    {
        Page p;
        // A line left over from before, there to prove that showSearching() empties the log.
        p.tab.addLogLine(QStringLiteral("old"));
        p.tab.showSearching();
        QVERIFY(p.ui().pbSearching->isEnabled());
        QVERIFY(!p.ui().searchButton->isEnabled());
        QVERIFY(p.ui().stopButton->isEnabled());
        QVERIFY(p.action(TabSearching::StopAction)->action()->isEnabled());
        QVERIFY(!p.action(TabSearching::SearchAction)->action()->isEnabled());
        QCOMPARE(logText(p), QString());

        p.tab.addLogLine(QStringLiteral("first"));
        // Log text must be taken as plain text. If the tag were read as markup, toPlainText()
        // would return the line without it.
        p.tab.onNewLogLine(QStringLiteral("second <b>"));
        QCOMPARE(logText(p), QStringLiteral("first\nsecond <b>"));
        p.tab.setProgress(40);
        QCOMPARE(p.ui().pbSearching->value(), 40);
        p.tab.setStopEnabled(false);
        QVERIFY(!p.ui().stopButton->isEnabled());
        QVERIFY(!p.action(TabSearching::StopAction)->action()->isEnabled());

        p.tab.showSearchFinished();
        // Finishing moves the bar to 100 from wherever it stood, here from 40.
        QCOMPARE(p.ui().pbSearching->value(), 100);
        QVERIFY(!p.ui().pbSearching->isEnabled());
        QVERIFY(p.ui().searchButton->isEnabled());
        QVERIFY(!p.ui().stopButton->isEnabled());
    }

    void buttonsAndIconsTakeOnePath()
    {
        Page p;
        QTest::mouseClick(p.ui().searchButton, Qt::LeftButton);
        p.action(TabSearching::SearchAction)->action()->trigger();
        // The stop button is disabled while the tab is idle, and a click on a disabled button does
        // nothing, so the tab is put into the searching state first.
        p.tab.showSearching();
        QTest::mouseClick(p.ui().stopButton, Qt::LeftButton);
        p.action(TabSearching::SettingsAction)->action()->trigger();
        // The full list is compared, so a click must lead to exactly one call, and building the
        // page must lead to none.
        QCOMPARE(p.controller.calls, QStringList({"search", "search", "stop", "settings"}));
    }

    void connectionButtonFollowsItsState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("disco");
        QTest::addColumn<bool>("greyed");
        QTest::addColumn<QStringList>("calls");
        // State 0 offers nothing, 1 connects the selected row and 2 disconnects. The state
        // decides, not the selection: row 1 is selected here and still no call is expected.
        QTest::newRow("0: nothing") << 0 << 1 << "Connect" << false << true << QStringList();
        QTest::newRow("1: the selected row") << 1 << 2 << "Connect" << false << false
                                             << QStringList({"connect(2)"});
        // The button looks active, but without a selected row there is nothing to connect to, so
        // the click must not reach the controller.
        QTest::newRow("1, nothing selected") << 1 << -1 << "Connect" << false << false
                                             << QStringList();
        QTest::newRow("2: disconnect") << 2 << 0 << "Disconnect" << true << false
                                       << QStringList({"disconnect"});
    }

    void connectionButtonFollowsItsState()
    {
        QFETCH(int, state);
        QFETCH(int, selected);
        QFETCH(QString, text);
        QFETCH(bool, disco);
        QFETCH(bool, greyed);
        QFETCH(QStringList, calls);
        Page p;
        if (selected >= 0)
            p.select(selected);
        QCOMPARE(p.tab.hasSelection(), selected >= 0);
        // Selecting a row has logged an "update", which is not part of what is compared below.
        p.controller.calls.clear();
        p.tab.setConnectionButtonState(state);
        QCOMPARE(p.ui().connectButton->text(), text);
        QCOMPARE(p.ui().connectButton->property("disco").toBool(), disco);
        QCOMPARE(p.ui().connectButton->property("greyed").toBool(), greyed);
        QCOMPARE(p.action(TabSearching::ConnectAction)->action()->isEnabled(), state == 1);
        QCOMPARE(p.action(TabSearching::DisconnectAction)->action()->isEnabled(), state == 2);
        QTest::mouseClick(p.ui().connectButton, Qt::LeftButton);
        // Both slots are called directly, past their disabled actions, so the tab itself has to
        // drop the one that does not fit the state. In state 2 the button gives one "disconnect",
        // the first slot nothing and the second slot another, which makes two.
        p.tab.connectionIconClicked();
        p.tab.disconnectionIconClicked();
        QStringList twice = calls + calls;
        QCOMPARE(p.controller.calls, twice);
    }

    void doubleClickAndSelectionReachTheController()
    {
        Page p;
        p.tab.show();
        // The page must really be on screen here: showing it triggers the first call, and the
        // cell's position is known only after layout.
        QVERIFY(QTest::qWaitForWindowExposed(&p.tab));
        QCOMPARE(p.controller.calls.value(0), QStringLiteral("shown"));
        p.controller.calls.clear();
        p.select(1);
        QCOMPARE(p.controller.calls, QStringList({"update"}));
        // In this state the button would disconnect. The double click must ask for a connection
        // all the same, and the controller decides what to do about the connected device.
        p.tab.setConnectionButtonState(2);
        QTableView* view = p.ui().tableView;
        const QRect cell = view->visualRect(p.controller.model.index(2, 1));
        // A double click arrives after the press of its first click.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        // The clicks also move the selection and may add calls of their own, so the list is only
        // searched for the one that matters.
        QVERIFY(p.controller.calls.contains(QStringLiteral("connect(2)")));
    }

    void detailsActionShowsAndHidesTheLog()
    {
        Page p;
        GuiIconAction* details = p.action(TabSearching::DetailsAction);
        // The log is shown at the start, so the first trigger hides it. The tool tip then names
        // what the next click will do.
        details->action()->trigger();
        QVERIFY(!p.ui().teDetails->isVisibleTo(&p.tab));
        QCOMPARE(details->button()->toolTip(), QStringLiteral("Show details"));
        details->action()->trigger();
        QVERIFY(p.ui().teDetails->isVisibleTo(&p.tab));
        QCOMPARE(details->button()->toolTip(), QStringLiteral("Hide details"));
    }

    void directConnectionOnlyWhileTheFormShows()
    {
        Page p;
        Common::DirectConnectionWidget* form = p.tab.directConnectionWidget();
        form->addressEdit()->setText(QStringLiteral("127.0.0.9"));
        form->portBox()->setValue(4001);
        // The form holds a good address and port but is hidden, so the tab reports an invalid
        // connection with port 0. Otherwise values left in a hidden form could steer a search.
        QVERIFY(!p.tab.directConnection().isValid());
        QCOMPARE(p.tab.directConnection().port(), quint16(0));

        p.action(TabSearching::DirectConnectionAction)->action()->trigger();
        QVERIFY(form->isVisibleTo(&p.tab));
        const Common::Communication::AddressPort direct = p.tab.directConnection();
        QVERIFY(direct.isValid());
        QCOMPARE(direct.address(), QHostAddress(QStringLiteral("127.0.0.9")));
        QCOMPARE(direct.port(), quint16(4001));

        // The last part is above 255, so this is no address. setText() does not apply the line
        // edit's validator, so the tab has to reject the text itself.
        form->addressEdit()->setText(QStringLiteral("127.0.0.300"));
        QVERIFY(!p.tab.directConnection().isValid());
    }

    void directConnectionSettings_data()
    {
        QTest::addColumn<QVariant>("storedIp");
        QTest::addColumn<QVariant>("storedPort");
        QTest::addColumn<QString>("shownIp");
        QTest::addColumn<int>("shownPort");
        // An invalid QVariant means that the key is not written at all, so this row checks the
        // defaults. The others check the repair of stored values: text without an address becomes
        // empty, and the port is brought into 1 to 65535, so 0 and "many", which reads as 0, give
        // 1, and 70000 gives 65535.
        QTest::newRow("nothing stored") << QVariant() << QVariant() << "" << 1001;
        QTest::newRow("address and port") << QVariant("127.0.0.7") << QVariant(502)
                                          << "127.0.0.7" << 502;
        QTest::newRow("no address in the text") << QVariant("local") << QVariant(0) << "" << 1;
        QTest::newRow("unreadable port") << QVariant("1.2.3") << QVariant("many") << "" << 1;
        QTest::newRow("port too large") << QVariant() << QVariant(70000) << "" << 65535;
    }

    void directConnectionSettings()
    {
        QFETCH(QVariant, storedIp);
        QFETCH(QVariant, storedPort);
        QFETCH(QString, shownIp);
        QFETCH(int, shownPort);
        {
            // The block ends the writing object before the page is built, so the form finds the
            // values already stored.
            QSettings settings;
            settings.beginGroup(QStringLiteral("Direct Connection"));
            if (storedIp.isValid())
                settings.setValue(QStringLiteral("IP"), storedIp);
            if (storedPort.isValid())
                settings.setValue(QStringLiteral("Port"), storedPort);
        }
        {
            // The page lives only in this block. Its values are read back after it has been
            // destroyed, so it may save them as late as in its destructor.
            Page p;
            Common::DirectConnectionWidget* form = p.tab.directConnectionWidget();
            QCOMPARE(form->address(), shownIp);
            QCOMPARE(form->port(), shownPort);
            QVERIFY(form->addressEdit()->validator());
            form->addressEdit()->setText(QStringLiteral("127.0.0.5"));
            form->portBox()->setValue(2101);
        }
        QSettings settings;
        QCOMPARE(settings.value(QStringLiteral("Direct Connection/IP")).toString(),
                 QStringLiteral("127.0.0.5"));
        QCOMPARE(settings.value(QStringLiteral("Direct Connection/Port")).toInt(), 2101);
    }

    // Every text comes back in the new language; a connected button keeps
    // saying "Disconnect".
    void languageChangeKeepsTheButtonState()
    {
        Page p;
        // "Connect" is the button's text at the start, so a language change that simply reset the
        // texts would show up here.
        p.tab.setConnectionButtonState(2);
        {
            // The marking language is in force for the life of this object. At the end of the
            // block the texts must return to the originals without further help.
            MarkedLanguage polish;
            QCOMPARE(p.ui().connectButton->text(), MarkingTranslator::marked("Disconnect"));
            QCOMPARE(p.ui().searchButton->text(), MarkingTranslator::marked("Search"));
            QCOMPARE(p.ui().stopButton->text(), MarkingTranslator::marked("Stop"));
            QCOMPARE(p.tab.iconActions().first()->action()->text(),
                     MarkingTranslator::marked("Direct connection"));
        }
        QCOMPARE(p.ui().connectButton->text(), QStringLiteral("Disconnect"));
        QVERIFY(p.controller.calls.contains(QStringLiteral("retranslateTable")));
    }

    void polishCatalogueCoversTheTab()
    {
        Page p;
        p.tab.setConnectionButtonState(2);
        QTranslator polish;
        // The catalogue is loaded from the resources built into the program, so a missing one
        // fails here and not later as an untranslated text.
        QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
        QCoreApplication::installTranslator(&polish);
        // Installing a translator only posts the language change to the widgets. Sending the
        // posted events now makes the new texts readable on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QString search = p.ui().searchButton->text();
        const QString connect = p.ui().connectButton->text();
        // Position 3 is the search action, as the order checked in the first test shows.
        const QString action = p.tab.iconActions().value(3)->action()->text();
        const QString label = p.tab.directConnectionWidget()->findChild<QLabel*>("label_2")->text();
        // The texts were copied while the catalogue was installed. It is removed before the
        // comparisons, because a failed QCOMPARE leaves the function at once.
        QCoreApplication::removeTranslator(&polish);
        QCOMPARE(search, QStringLiteral("Szukaj"));
        QCOMPARE(connect, QStringLiteral("Rozłącz"));
        QCOMPARE(action, QStringLiteral("Wyszukaj urządzenia"));
        QCOMPARE(label, QStringLiteral("Port"));
    }

private:
    QTemporaryDir m_settingsDir;
};

// The tab is a widget, so this test needs the full QApplication that QTEST_MAIN creates.
QTEST_MAIN(TestTabSearching)
#include "tst_tabsearching.moc"
