#include "app/communication/context/DeviceContext.h"
#include "app/main/MainFunc.h"
#include "app/shell/context/ProgramContext.h"
#include "app/shell/window/MainWindow.h"
#include "common/data/csv/ICsvControllerDeps.h"
#include "common/data/csv/ISettings.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/search/tab/TabSearching.h"
#include "common/search/tab/Ui_TabSearching.h"
#include "common/shell/context/MessageBoxContext.h"
#include "common/shell/context/ProgramContextCommon.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "common/shell/window/Ui_MainWindowForm.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/ListedPorts.h"
#include "tests/support/PtyPair.h"
#include "tests/support/QtWarningTrap.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

using namespace Common::Communication;

namespace {

constexpr int kGaugeId = 1;
const int kWaitMs = TestSupport::scaledMs(10000);
// The gauge answers "FAST": one sample each 25 ms of run time.
constexpr int kFastIntervalMs = 25;
constexpr int kRecordedRows = 8;
const QList<QByteArray> kSamples{"1.5", "-2.25", "3", "12.125", "0"};

// "mm:ss:zzz" as the page's table shows a row's time, in ms.
int shownTimeMs(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return -1;
    return parts.at(0).toInt() * 60000 + parts.at(1).toInt() * 1000 + parts.at(2).toInt();
}

// The visible tool button of the header with this tooltip.
QToolButton* headerButton(QWidget& window, const QString& toolTip)
{
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->isVisible() && button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

// The entry of the menu bar's menus that has this text.
QAction* menuBarEntry(QMenuBar& menuBar, const QString& text)
{
    for (QAction* menuAction : menuBar.actions()) {
        if (!menuAction->isVisible() || !menuAction->menu())
            continue;
        for (QAction* entry : menuAction->menu()->actions()) {
            if (entry->text() == text)
                return entry;
        }
    }
    return nullptr;
}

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
    // Where the user saves the run, and what the page showed after Stop.
    QString csvPath;
    QStringList tableHeader;
    QList<QStringList> tableRows;
    QString csvSeparator;
    bool csvDotDecimal = true;
    FileDialogAnswerer::Seen saveDialog;

    bool wait(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, kWaitMs);
    }

    // On the force-gauge page: Start, some samples, Stop, then "Save data to
    // file" from the page's menu, the file dialog answered with csvPath.
    bool recordAndSave(Common::ProgramContextCommon& common, Ryn::ProgramContext& program,
                       Ryn::MainWindow& window)
    {
        auto* page = window.findChild<Common::AbstractGuiTab*>(QStringLiteral("CTabForcemeter"));
        if (!page || !page->tabButton())
            return false;
        page->tabButton()->click();
        if (window.currentPage() != page)
            return false;
        auto* table = page->findChild<QTableView*>(QStringLiteral("tableView"));
        QToolButton* start = headerButton(window, QStringLiteral("Start"));
        QToolButton* stop = headerButton(window, QStringLiteral("Stop"));
        if (!table || !start || !stop)
            return false;

        // The gauge's controller says when the run has really stopped.
        auto& gauge = program.deviceContext().forcemeterController();
        QSignalSpy stopped(&gauge, &Ryn::HLForcemeterController::stopped);
        start->click();
        if (!wait([&] { return table->model()->rowCount() >= kRecordedRows; }))
            return false;
        stop->click();
        // The table may show new rows in batches: it has them all once it
        // counts as many as the statistics.
        auto* count = page->findChild<QLabel*>(QStringLiteral("labelCount"));
        if (!count || !wait([&] { return stopped.count() == 1; })
            || !wait([&] { return QString::number(table->model()->rowCount()) == count->text(); }))
            return false;
        steps << QStringLiteral("recorded");

        QAbstractItemModel& rows = *table->model();
        for (int column = 0; column < rows.columnCount(); ++column)
            tableHeader << rows.headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < rows.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < rows.columnCount(); ++column)
                cells << rows.index(row, column).data().toString();
            tableRows << cells;
        }

        const Common::CSV::ISettings& csv = common.commonDeps().csvControllerDeps().csvSettings();
        csvSeparator = csv.columnSeparator();
        csvDotDecimal = csv.isDotDecimal();
        QAction* save = menuBarEntry(*window.menuBar(), QStringLiteral("Save data to file"));
        if (!save)
            return false;
        {
            FileDialogAnswerer answerer(csvPath);
            save->trigger();
            saveDialog = answerer.seen();
        }
        if (!QFile::exists(csvPath))
            return false;
        steps << QStringLiteral("saved");
        return true;
    }

    void run(Common::ProgramContextCommon& common, Ryn::ProgramContext& program,
             Ryn::MainWindow& window, const QString& gaugePort)
    {
        SearchContext& search = common.searchContext();
        QStackedWidget* pages = window.form().subPages;
        steps << QStringLiteral("pages %1").arg(pages->count());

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
        if (!recordAndSave(common, program, window))
            return;
        grabPages(window, QStringLiteral("en"));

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

        // Back on the search page, its button now disconnects.
        tab.tabButton()->click();
        if (window.currentPage() != &tab)
            return;
        tab.form().connectButton->click();
        if (!wait([&] { return program.connectedDeviceType().type() == 2 && notices.size() == 2; }))
            return;
        steps << QStringLiteral("disconnected");
        window.close();
        steps << QStringLiteral("closed");
    }
};

// The run as the page showed it after Stop, and the file the user saved it to.
void checkSavedRun(const Script& script, const QSettings& stored)
{
    QVERIFY(script.saveDialog.opened);
    QCOMPARE(script.saveDialog.acceptMode, QFileDialog::AcceptSave);
    // Results share one remembered folder, the home folder before any.
    QCOMPARE(script.saveDialog.directory, QDir::homePath());
    QCOMPARE(stored.value(QStringLiteral("SavedFilePaths/Results")).toString(),
             QFileInfo(script.csvPath).absolutePath());

    // The page: the gauge's samples in their order, on the gauge's interval.
    const QList<QStringList>& rows = script.tableRows;
    QVERIFY(rows.size() >= kRecordedRows);
    QCOMPARE(script.tableHeader.value(1), QStringLiteral("Force [N]"));
    const int first = kSamples.indexOf(rows.first().value(1).toLatin1());
    QVERIFY2(first >= 0, qPrintable(rows.first().join(QLatin1Char(' '))));
    for (int row = 0; row < rows.size(); ++row) {
        QCOMPARE(shownTimeMs(rows.at(row).value(0)), row * kFastIntervalMs);
        QCOMPARE(rows.at(row).value(1).toLatin1(), kSamples.at((first + row) % kSamples.size()));
    }

    QFile file(script.csvPath);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QString& sep = script.csvSeparator;
    int header = -1;
    for (int i = 0; i < lines.size() && header < 0; ++i) {
        if (lines.at(i).startsWith(QLatin1Char('#')))
            header = i;
    }
    QVERIFY2(header > 0, qPrintable(lines.join(QLatin1Char('\n'))));
    // The metadata block comes first, two empty lines before the header.
    QVERIFY2(lines.first().startsWith(QStringLiteral("Author;\t")), qPrintable(lines.first()));
    QCOMPARE(lines.mid(header - 2, 2), QStringList({QString(), QString()}));
    QCOMPARE(lines.at(header).mid(1).split(sep).mid(0, 2),
             QStringList({"Time [ms]", "Force [N]"}));
    QStringList data = lines.mid(header + 1);
    while (!data.isEmpty() && data.last().isEmpty())
        data.removeLast();
    QCOMPARE(data.size(), rows.size());
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = data.at(row).split(sep);
        QVERIFY2(cells.size() >= 2, qPrintable(data.at(row)));
        QCOMPARE(cells.at(0).toInt(), shownTimeMs(rows.at(row).value(0)));
        QString force = cells.at(1);
        if (!script.csvDotDecimal)
            force.replace(QLatin1Char(','), QLatin1Char('.'));
        QCOMPARE(force, rows.at(row).value(1));
    }
}

// What Qt warned of, less the X server's refusal to focus the file dialog
// that the test answers within milliseconds of its showing, before an X
// server without a window manager has mapped it (under Xvfb only).
QStringList programWarnings()
{
    QStringList warnings = TestSupport::QtWarningTrap::warnings();
    warnings.erase(std::remove_if(warnings.begin(), warnings.end(),
                                  [](const QString& text) {
                                      return text.contains(QLatin1String("XCB error: 8 (BadMatch)"))
                                          && text.contains(QLatin1String("(SetInputFocus)"));
                                  }),
                   warnings.end());
    return warnings;
}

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
    script.csvPath = folder.filePath(QStringLiteral("results/run.csv"));
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("results"))));
    Ryn::ProgramSeams seams;
    seams.ports = &ports;
    seams.deviceTimings = TestSupport::scaledDeviceTimings();
    seams.probeTimings.readInfoTimeoutMs =
        TestSupport::scaledMs(Ryn::Communication::SearchUtilsCreator::kReadInfoTimeoutMs);
    seams.started = [&](Common::ProgramContextCommon& common, Ryn::ProgramContext& program,
                        Ryn::MainWindow& window) {
        // The device lives on the program's application, as a real one would.
        pty = new TestSupport::PtyPair;
        gauge = new TestSupport::SimulatedForceGauge(*pty);
        gauge->setIntervalReply("FAST");
        gauge->setUnit("N");
        gauge->setSamples(kSamples);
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
        QTimer::singleShot(TestSupport::scaledMs(60000), &window, [] { QCoreApplication::exit(3); });
    };

    char name[] = "Morvane";
    char* argv[] = {name, nullptr};
    int argc = 1;
    const int exitCode = Ryn::mainfunc(argc, argv, seams);

    QCOMPARE(exitCode, 0);
    QVERIFY(!gauge && !pty);
    QCOMPARE(programWarnings(), QStringList());
    QVERIFY2(script.steps.size() == 9,
             qPrintable(script.steps.join(" / ") + " | " + script.boxes.join(" / ")));
    QCOMPARE(script.steps.at(0), QStringLiteral("pages 6"));
    QVERIFY(script.steps.at(1).startsWith(QStringLiteral("found ")));
    QCOMPARE(script.steps.mid(2), QStringList({"connected", "recorded", "saved", "Widok", "View",
                                               "disconnected", "closed"}));
    QCOMPARE(script.notices.size(), 2);
    QVERIFY(script.notices.at(0).startsWith(QStringLiteral("Connected to:")));
    QVERIFY(script.notices.at(1).startsWith(QStringLiteral("Disconnected from:")));
    QCOMPARE(script.boxes, QStringList());

    QSettings stored(QStringLiteral("Varnek"), QStringLiteral("Varnek Morvane"));
    QCOMPARE(stored.value(QStringLiteral("Version")).toString(), QStringLiteral("25.09.15"));
    checkSavedRun(script, stored);
    QVERIFY(!stored.value(QStringLiteral("guiSettings/mainGeometry")).toByteArray().isEmpty());
    QVERIFY(!stored.value(QStringLiteral("guiSettings/mainState")).toByteArray().isEmpty());
}

QTEST_APPLESS_MAIN(TestMainFunc)
#include "tst_mainfunc.moc"
