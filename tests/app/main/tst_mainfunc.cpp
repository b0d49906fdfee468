#include "app/main/MainFunc.h"
#include "app/shell/context/ProgramContext.h"
#include "app/shell/window/MainWindow.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/search/tab/TabSearching.h"
#include "common/search/tab/Ui_TabSearching.h"
#include "common/shell/context/MessageBoxContext.h"
#include "common/shell/context/ProgramContextCommon.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "common/shell/window/Ui_MainWindowForm.h"
#include "tests/support/ListedPorts.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtWarningTrap.h"
#include "tests/support/SimulatedForceGauge.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Common::Communication;

namespace {

constexpr int kGaugeId = 1;
constexpr int kWaitMs = 10000;

// One page of the window, grabbed into the folder MORVANE_SCREENSHOTS names.
void grabPages(Ryn::MainWindow& window, const QString& language)
{
    const QString folder = qEnvironmentVariable("MORVANE_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QStackedWidget* pages = window.form().subPages;
    for (int i = 0; i < pages->count(); ++i) {
        window.changePage(i, true);
        QTest::qWait(100);
        window.grab().save(QStringLiteral("%1/page%2_%3.png").arg(folder).arg(i).arg(language));
    }
    window.changePage(0, true);
}

// What the user does, step by step; each step records what it saw.
struct Script
{
    QStringList steps;
    QStringList notices;
    QStringList boxes;

    bool wait(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, kWaitMs);
    }

    void run(Common::ProgramContextCommon& common, Ryn::ProgramContext& program,
             Ryn::MainWindow& window, const QString& gaugePort)
    {
        SearchContext& search = common.searchContext();
        QStackedWidget* pages = window.form().subPages;
        steps << QStringLiteral("pages %1").arg(pages->count());
        grabPages(window, QStringLiteral("en"));

        // The search page, as the user clicks it.
        Common::TabSearching& tab = *common.searchTab();
        QSignalSpy finished(&search, &SearchContext::searchingFinished);
        tab.form().searchButton->click();
        if (!finished.wait(kWaitMs))
            return;
        const auto found = search.resultStorage().findItem(ConnectionInfo(SerialConnectionInfo(gaugePort)));
        if (!found || found->deviceTypeId != kGaugeId)
            return;
        steps << QStringLiteral("found ") + found->device.model;

        tab.form().tableView->selectRow(0);
        tab.form().connectButton->click();
        if (!wait([&] { return program.connectedDeviceType().type() == 0; }))
            return;
        steps << QStringLiteral("connected");
        if (!wait([&] { return notices.size() == 1; }))
            return;

        // Polish and back: the window's own texts follow at once.
        // The language change reaches the widgets as a posted event.
        const auto menuTitle = [&window] { return window.form().menuView->title(); };
        if (!common.appRetranslator().setLanguage(QLocale::Polish)
            || !wait([&] { return menuTitle() != QLatin1String("View"); }))
            return;
        steps << menuTitle();
        grabPages(window, QStringLiteral("pl"));
        common.appRetranslator().setLanguage(QLocale::English);
        if (!wait([&] { return menuTitle() == QLatin1String("View"); }))
            return;
        steps << menuTitle();

        tab.form().connectButton->click();
        if (!wait([&] { return program.connectedDeviceType().type() == 2 && notices.size() == 2; }))
            return;
        steps << QStringLiteral("disconnected");
        window.close();
        steps << QStringLiteral("closed");
    }
};

} // namespace

class TestMainFunc : public QObject
{
    Q_OBJECT

private slots:
    void runsSearchesConnectsAndCloses();
};

void TestMainFunc::runsSearchesConnectsAndCloses()
{
    QTemporaryDir folder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    // A desktop session has its runtime folder; without one Qt warns when a page asks for it.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path()));
    {
        QSettings stale(QStringLiteral("Varnek"), QStringLiteral("Varnek Morvane"));
        stale.setValue(QStringLiteral("Version"), QStringLiteral("1.0"));
        // Only the gauge's baud rate, so the search is short.
        stale.setValue(QStringLiteral("SearchBaudrates/values"), QStringLiteral("9600"));
        stale.setValue(QStringLiteral("SearchModes/modes"), QStringLiteral("Serial"));
    }
    TestSupport::QtWarningTrap trap;

    TestSupport::ListedPorts ports;
    TestSupport::PtyPair* pty = nullptr;
    TestSupport::SimulatedForceGauge* gauge = nullptr;
    Script script;
    Ryn::ProgramSeams seams;
    seams.ports = &ports;
    seams.started = [&](Common::ProgramContextCommon& common, Ryn::ProgramContext& program,
                        Ryn::MainWindow& window) {
        // The device lives on the program's application, as a real one would.
        pty = new TestSupport::PtyPair;
        gauge = new TestSupport::SimulatedForceGauge(*pty);
        ports.names << pty->slavePath();
        common.connectionMessageBoxes().setBoxRunner(
            [&script](QMessageBox& box) { script.notices << box.text(); });
        common.messageBoxContext().messageBoxHandler().setBoxRunner([&script](QMessageBox& box) {
            script.boxes << box.text();
            return int(QMessageBox::Yes);
        });
        // The device goes while the program's event loop still exists.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, &window, [&] {
            delete gauge;
            gauge = nullptr;
            delete pty;
            pty = nullptr;
        });
        QTimer::singleShot(0, &window, [&, slave = pty->slavePath()] {
            script.run(common, program, window, slave);
            // A script that stopped early still closes, through the same path.
            if (window.isVisible())
                window.close();
        });
        // A close that never ends shows as its own exit code.
        QTimer::singleShot(60000, &window, [] { QCoreApplication::exit(3); });
    };

    char name[] = "Morvane";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const int exitCode = Ryn::mainfunc(argc, argv, seams);

    QCOMPARE(exitCode, 0);
    QVERIFY(!gauge && !pty);
    QCOMPARE(TestSupport::QtWarningTrap::warnings(), QStringList());
    QVERIFY2(script.steps.size() == 7, qPrintable(script.steps.join(" / ")));
    QCOMPARE(script.steps.at(0), QStringLiteral("pages 6"));
    QVERIFY(script.steps.at(1).startsWith(QStringLiteral("found ")));
    QCOMPARE(script.steps.mid(2), QStringList({"connected", "Widok", "View", "disconnected", "closed"}));
    QCOMPARE(script.notices.size(), 2);
    QVERIFY(script.notices.at(0).startsWith(QStringLiteral("Connected to:")));
    QVERIFY(script.notices.at(1).startsWith(QStringLiteral("Disconnected from:")));
    QCOMPARE(script.boxes, QStringList());

    QSettings stored(QStringLiteral("Varnek"), QStringLiteral("Varnek Morvane"));
    QCOMPARE(stored.value(QStringLiteral("Version")).toString(), QStringLiteral("25.09.15"));
    QVERIFY(!stored.value(QStringLiteral("guiSettings/mainGeometry")).toByteArray().isEmpty());
    QVERIFY(!stored.value(QStringLiteral("guiSettings/mainState")).toByteArray().isEmpty());
}

QTEST_APPLESS_MAIN(TestMainFunc)
#include "tst_mainfunc.moc"
