// The program's window from the keyboard alone: from the first focus, Tab
// reaches the search page's Connect, and after the stand view's page button
// its Start and Stop; every widget on the way shows that it has the focus,
// the empty found-device table too. The stand view's stops follow its screen,
// and every table with rows is one stop that Tab leaves (the arrows move
// inside it).
#include "tests/app/shell/window/DefaultSizeWindow.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/measurement/gauge/tab/CTabForcemeter.h"
#include "app/measurement/gauge/tab/TabForceGaugeBundle.h"
#include "app/measurement/gauge/tab/TabForceGaugeImplemetation.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/search/tab/TabSearching.h"
#include "common/shell/terminal/KivoCommandWidget.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/terminal/Ui_TabTerminal.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <tuple>

using namespace Common::Communication;

namespace {

// More Tab presses than any page has stops: a cycle that never reaches the
// target ends the walk.
constexpr int kMostStops = 80;

QString describe(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QLatin1Char(' ') + widget->objectName();
    for (QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto* page = qobject_cast<Common::AbstractGuiTab*>(up)) {
            text += QStringLiteral(" on ") + page->title();
            break;
        }
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text += QStringLiteral(" \"") + (button->text().isEmpty() ? button->toolTip()
                                                                   : button->text())
                + QLatin1Char('"');
    return text;
}

// Where a stop lies for the reader: the column it is in (left of `rightSide`
// or not), then its row top to bottom (fields of one row differ in height
// and share their middle), then left to right.
std::tuple<bool, int, int> placeOf(QWidget* widget, QWidget* window, int rightSide)
{
    const QPoint at = widget->mapTo(window, QPoint(0, widget->height() / 2));
    return std::make_tuple(at.x() >= rightSide, at.y(), at.x());
}

// The first stop that lies before the one ahead of it on the screen.
QString outOfOrder(const QList<QWidget*>& stops, QWidget* window, int rightSide)
{
    for (int i = 1; i < stops.size(); ++i) {
        const auto before = placeOf(stops.at(i - 1), window, rightSide);
        const auto after = placeOf(stops.at(i), window, rightSide);
        if (after < before)
            return QStringLiteral("%1 (%2, %3) before %4 (%5, %6)")
                .arg(describe(stops.at(i - 1)))
                .arg(std::get<2>(before))
                .arg(std::get<1>(before))
                .arg(describe(stops.at(i)))
                .arg(std::get<2>(after))
                .arg(std::get<1>(after));
    }
    return QString();
}

// Whether the widget lies whole in the part of the scroll area in sight.
bool inSight(const QScrollArea& area, const QWidget& widget)
{
    const QRect shown(widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size());
    return area.viewport()->rect().contains(shown);
}

} // namespace

class TestKeyboardReach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyFoundDeviceTableShowsItsFocus();
    // Connects the stand; the tests after it use the connection.
    void tabReachesConnectStartAndStop();
    void standViewOrderFollowsTheScreen();
    void standConfigOrderFollowsTheScreen();
    void manualReadingsInSightOnTheWay_data();
    void manualReadingsInSightOnTheWay();
    void tabLeavesEveryTable_data();
    void tabLeavesEveryTable();

private:
    // Presses Tab until the focus is on the target; each widget left shows
    // its focus unless it looks the same without it (noted in `unseen`).
    QWidget* tabTo(const std::function<bool(QWidget*)>& target, QStringList& visited,
                   QStringList& unseen);
    void press(Qt::Key key);
    void showPage(Common::AbstractGuiTab* page);
    // Tab from `first` round the page's stops, back to `first` or off the
    // page: the stops reached in turn, `first` included; each one left shows
    // its focus (else noted in `unseen`), and `atStop` sees each in turn.
    QList<QWidget*> walkPage(QWidget* page, QWidget* first, QStringList& visited,
                             QStringList& unseen,
                             const std::function<void(QWidget*)>& atStop = {});
    // Fills the page's table as a run or the link fills it.
    void fillTable(const QString& page, QTableView*& table);

    TestSupport::CommThread m_standThread;
    TestSupport::PtyPair* m_pty = nullptr;
    TestSupport::SimulatedStand* m_stand = nullptr;
    ProgramRoots* m_roots = nullptr;
    MainWindowTrProvider* m_windowTexts = nullptr;
    Ryn::MainWindow* m_window = nullptr;
    DeviceConnectionInfo m_found;
};

void TestKeyboardReach::initTestCase()
{
    DefaultSizeWindow::useDesktopFont();
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    m_roots = new ProgramRoots;
    m_windowTexts = new MainWindowTrProvider;
    m_window = DefaultSizeWindow::make(*m_roots, *m_windowTexts);
    // The stand answers from a thread of its own, as a device does however
    // long the window takes.
    m_standThread.run([this] {
        m_pty = new TestSupport::PtyPair;
        m_stand = new TestSupport::SimulatedStand(*m_pty);
    });
    // A device listed, as a search lists it.
    m_found.connection = ConnectionInfo(SerialConnectionInfo(m_pty->slavePath()));
    m_found.device.model = QStringLiteral("FTS-500 Motorised Test Stand");
    m_found.device.serialNumber = QStringLiteral("2025/0417/00123");
    m_found.deviceTypeId = 0;
    m_roots->common->searchContext().resultStorage().addItem(m_found);
    m_window->resize(DefaultSizeWindow::kSize);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestKeyboardReach::cleanupTestCase()
{
    delete m_window;
    delete m_windowTexts;
    delete m_roots;
    m_standThread.destroy(m_stand);
    m_standThread.destroy(m_pty);
}

void TestKeyboardReach::press(Qt::Key key)
{
    // Through the window system, as a key on the keyboard: to the focus widget.
    QTest::keyClick(m_window->windowHandle(), key);
}

void TestKeyboardReach::showPage(Common::AbstractGuiTab* page)
{
    // The gauge's page, too, while a stand is connected.
    m_window->changePage(m_roots->program->tabs().indexOf(page), true);
    QTRY_COMPARE(m_window->currentPage(), page);
}

QWidget* TestKeyboardReach::tabTo(const std::function<bool(QWidget*)>& target,
                                  QStringList& visited, QStringList& unseen)
{
    for (int stop = 0; stop < kMostStops; ++stop) {
        QWidget* left = QApplication::focusWidget();
        const QImage focused = left ? left->grab().toImage() : QImage();
        press(Qt::Key_Tab);
        QWidget* reached = QApplication::focusWidget();
        if (left && left != reached && left->isVisible() && focused == left->grab().toImage())
            unseen << describe(left);
        visited << describe(reached);
        if (reached && target(reached))
            return reached;
    }
    return nullptr;
}

void TestKeyboardReach::tabReachesConnectStartAndStop()
{
    Common::TabSearching* search = m_roots->common->searchTab();
    CTabStandView* standView = m_roots->program->standViewTab();
    QVERIFY(search && standView);
    QCOMPARE(m_window->currentPage(), search);
    QStringList visited;
    QStringList unseen;

    QPushButton* connect = search->form().connectButton;
    QVERIFY2(tabTo([&](QWidget* w) { return w == connect; }, visited, unseen),
             qPrintable(visited.join(QLatin1Char('\n'))));
    QCOMPARE(search->connectionButtonState(), 1);
    press(Qt::Key_Space);
    QTRY_COMPARE_WITH_TIMEOUT(m_roots->program->deviceContext().standController().state(),
                              Ryn::Stand::HLStandController::Ready, TestSupport::scaledMs(8000));

    // To the stand view by its page button: Tab comes to the column of page
    // buttons at the page shown, the arrows move along it.
    QToolButton* searchPage = search->tabButton();
    QToolButton* page = standView->tabButton();
    QVERIFY2(tabTo([&](QWidget* w) { return w == searchPage; }, visited, unseen),
             qPrintable(visited.join(QLatin1Char('\n'))));
    for (int step = 0; step < 6 && !page->hasFocus(); ++step)
        press(Qt::Key_Down);
    QVERIFY(page->hasFocus());
    const QImage pageFocused = page->grab().toImage();
    press(Qt::Key_Space);
    QTRY_COMPARE(m_window->currentPage(), standView);

    QPushButton* start = standView->findChild<QPushButton*>(QStringLiteral("startButton"));
    QPushButton* stop = standView->findChild<QPushButton*>(QStringLiteral("stopButton"));
    QVERIFY(start && stop);
    QTRY_VERIFY(start->isEnabled());
    QVERIFY2(tabTo([&](QWidget* w) { return w == start; }, visited, unseen),
             qPrintable(visited.join(QLatin1Char('\n'))));
    QVERIFY2(tabTo([&](QWidget* w) { return w == stop || w == start; }, visited, unseen)
                 == stop,
             qPrintable(visited.join(QLatin1Char('\n'))));
    // The page button shows its focus too, and so does every stop of the
    // stand view, once round back to Start.
    if (pageFocused == page->grab().toImage())
        unseen << describe(page);
    QVERIFY2(tabTo([&](QWidget* w) { return w == start; }, visited, unseen),
             qPrintable(visited.join(QLatin1Char('\n'))));

    QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("no focus shown on:\n")
                                          + unseen.join(QLatin1Char('\n'))));
}

// Before any search: the found-device table is empty, and Tab still shows
// where it is on the way round the search page.
void TestKeyboardReach::emptyFoundDeviceTableShowsItsFocus()
{
    SearchResultStorage& found = m_roots->common->searchContext().resultStorage();
    found.clear();
    QWidget* first = QApplication::focusWidget();
    Common::TabSearching* search = m_roots->common->searchTab();
    QTableView* table = search->form().tableView;
    QCOMPARE(table->model()->rowCount(), 0);
    QStringList visited;
    QStringList unseen;
    QVERIFY2(tabTo([&](QWidget* w) { return w == table; }, visited, unseen),
             qPrintable(visited.join(QLatin1Char('\n'))));
    // Round the window once, back to the table: every stop is seen, the
    // empty table among them.
    QVERIFY2(tabTo([&](QWidget* w) { return w == table; }, visited, unseen),
             qPrintable(visited.join(QLatin1Char('\n'))));
    found.addItem(m_found);
    // The next walk starts where the user's first did.
    if (first)
        first->setFocus(Qt::TabFocusReason);
    QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("no focus shown on:\n")
                                          + unseen.join(QLatin1Char('\n'))));
}

QList<QWidget*> TestKeyboardReach::walkPage(QWidget* page, QWidget* first, QStringList& visited,
                                            QStringList& unseen,
                                            const std::function<void(QWidget*)>& atStop)
{
    first->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([first] { return first->hasFocus(); }))
        return {};
    QList<QWidget*> stops{first};
    if (atStop)
        atStop(first);
    for (int stop = 0; stop < kMostStops; ++stop) {
        QWidget* left = QApplication::focusWidget();
        if (!left)
            break;
        const QImage focused = left->grab().toImage();
        press(Qt::Key_Tab);
        QWidget* reached = QApplication::focusWidget();
        if (left != reached && left->isVisible() && focused == left->grab().toImage())
            unseen << describe(left);
        if (!reached || reached == first || !page->isAncestorOf(reached))
            break;
        stops << reached;
        visited << describe(reached);
        if (atStop)
            atStop(reached);
    }
    return stops;
}

// Down the program column (its choice, its fields, its three buttons), then
// the plots and the table beside it: each stop lies after the one before on
// the screen, read column by column, top to bottom.
void TestKeyboardReach::standViewOrderFollowsTheScreen()
{
    CTabStandView* standView = m_roots->program->standViewTab();
    showPage(standView);
    auto* appBox = standView->findChild<QWidget*>(QStringLiteral("appBox"));
    auto* splitter = standView->findChild<QSplitter*>(QStringLiteral("splitter"));
    QVERIFY(appBox && splitter);
    QStringList visited;
    QStringList unseen;
    const QList<QWidget*> stops = walkPage(standView, appBox, visited, unseen);
    QVERIFY2(stops.size() > 6, qPrintable(visited.join(QLatin1Char('\n'))));
    const QString fault = outOfOrder(stops, m_window, splitter->mapTo(m_window, QPoint(0, 0)).x());
    QVERIFY2(fault.isEmpty(),
             qPrintable(fault + QStringLiteral(" in:\n") + visited.join(QLatin1Char('\n'))));
    QCOMPARE(stops.last(), standView->findChild<QWidget*>(QStringLiteral("tableView")));
}

// The program choice at the top, then the workspace column (its upload
// button, its editor's fields), then the stand's (its download button, its
// profile box, the profile's fields); every stop shows its focus, the
// editors' frameless scroll areas are none.
void TestKeyboardReach::standConfigOrderFollowsTheScreen()
{
    Common::AbstractGuiTab* config = m_roots->program->standConfigTab();
    showPage(config);
    auto* appBox = config->findChild<QWidget*>(QStringLiteral("appBox"));
    auto* toDevice = config->findChild<QWidget*>(QStringLiteral("toDevButton"));
    auto* profiles = config->findChild<QWidget*>(QStringLiteral("profileBox"));
    auto* standColumn = config->findChild<QWidget*>(QStringLiteral("verticalFrame_3"));
    QVERIFY(appBox && toDevice && profiles && standColumn);
    QTRY_VERIFY_WITH_TIMEOUT(profiles->isEnabled(), TestSupport::scaledMs(8000));
    QStringList visited;
    QStringList unseen;
    const QList<QWidget*> stops = walkPage(config, appBox, visited, unseen);
    QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("no focus shown on:\n")
                                          + unseen.join(QLatin1Char('\n'))));
    QVERIFY2(stops.size() > 4 && stops.at(1) == toDevice && stops.contains(profiles),
             qPrintable(visited.join(QLatin1Char('\n'))));
    const QString fault =
        outOfOrder(stops, m_window, standColumn->mapTo(m_window, QPoint(0, 0)).x());
    QVERIFY2(fault.isEmpty(),
             qPrintable(fault + QStringLiteral(" in:\n") + visited.join(QLatin1Char('\n'))));
}

void TestKeyboardReach::manualReadingsInSightOnTheWay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("1280 x 1024") << QSize(1280, 1024);
}

// The manual panel's stand readings (its place, its force, the place's bar)
// take no focus, and in a short column they lie below the fold: on the
// keyboard's way through the column's stops they come into sight.
void TestKeyboardReach::manualReadingsInSightOnTheWay()
{
    QFETCH(QSize, size);
    m_window->resize(size);
    CTabStandView* standView = m_roots->program->standViewTab();
    showPage(standView);
    standView->setAppIndex(4);
    auto* appBox = standView->findChild<QWidget*>(QStringLiteral("appBox"));
    QWidget* panel = m_roots->program->standViewBundle().context().manualPanel();
    QVERIFY(appBox && panel && panel->isVisible());
    QScrollArea* column = nullptr;
    for (QWidget* up = panel->parentWidget(); up && !column; up = up->parentWidget())
        column = qobject_cast<QScrollArea*>(up);
    QVERIFY(column);
    QList<QWidget*> readings;
    for (const char* name : {"devideLabel", "currentPos", "currentForc", "currentPosSlider"})
        readings << panel->findChild<QWidget*>(QString::fromLatin1(name));
    QVERIFY(!readings.contains(nullptr));
    // Scrolled away, as a wheel leaves it.
    column->verticalScrollBar()->setValue(0);
    QStringList visited;
    QStringList unseen;
    QStringList hidden;
    int panelStops = 0;
    walkPage(standView, appBox, visited, unseen, [&](QWidget* stop) {
        if (!panel->isAncestorOf(stop))
            return;
        ++panelStops;
        for (QWidget* reading : qAsConst(readings)) {
            if (!inSight(*column, *reading) || !inSight(*column, *stop))
                hidden << describe(stop) + QStringLiteral(": ") + describe(reading);
        }
    });
    m_window->resize(DefaultSizeWindow::kSize);
    QVERIFY2(panelStops >= 2, qPrintable(visited.join(QLatin1Char('\n'))));
    QVERIFY2(hidden.isEmpty(), qPrintable(QStringLiteral("out of sight at:\n")
                                          + hidden.join(QLatin1Char('\n'))));
}

void TestKeyboardReach::fillTable(const QString& page, QTableView*& table)
{
    if (page == QLatin1String("stand view")) {
        // A run from the keyboard: Start acquiring, some results, Stop.
        CTabStandView* standView = m_roots->program->standViewTab();
        showPage(standView);
        auto* start = standView->findChild<QPushButton*>(QStringLiteral("startButton"));
        auto* stop = standView->findChild<QPushButton*>(QStringLiteral("stopButton"));
        table = standView->findChild<QTableView*>(QStringLiteral("tableView"));
        auto* force = standView->findChild<QLineEdit*>(QStringLiteral("currentForc"));
        QVERIFY(start && stop && table && force);
        // The stand streams in manual mode: a force shows that a gauge is on it.
        QTRY_VERIFY_WITH_TIMEOUT(!force->text().isEmpty() && force->text() != QLatin1String("?"),
                                 TestSupport::scaledMs(8000));
        start->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(start->hasFocus());
        press(Qt::Key_Space);
        QTRY_VERIFY2_WITH_TIMEOUT(table->model() && table->model()->rowCount() >= 5,
                                  qPrintable(m_roots->boxes.join(QLatin1Char('\n'))),
                                  TestSupport::scaledMs(8000));
        stop->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(stop->hasFocus());
        press(Qt::Key_Space);
        QTRY_VERIFY(start->isEnabled());
        return;
    }
    if (page == QLatin1String("gauge")) {
        CTabForcemeter* gauge = m_roots->program->forceGaugeTab();
        showPage(gauge);
        Ryn::TabForceGaugeImplemetation& run = m_roots->program->forceGaugeBundle().implementation();
        for (int row = 0; row < 20; ++row)
            run.run().runData().appendForce(100, 12.5 + row);
        table = gauge->findChild<QTableView*>(QStringLiteral("tableView"));
        QVERIFY(table && table->model());
        QTRY_COMPARE(table->model()->rowCount(), 20);
        return;
    }
    // The terminal's log holds the lines the stand and the program exchanged.
    Common::TabTerminal* terminal = m_roots->common->terminalTab();
    showPage(terminal);
    table = terminal->form()->logTableView;
    QTRY_VERIFY(table->model() && table->model()->rowCount() >= 5);
}

void TestKeyboardReach::tabLeavesEveryTable_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("stand view after a run") << "stand view";
    QTest::newRow("gauge after a run") << "gauge";
    QTest::newRow("terminal with lines") << "terminal";
}

void TestKeyboardReach::tabLeavesEveryTable()
{
    QFETCH(QString, page);
    QTableView* table = nullptr;
    fillTable(page, table);
    if (QTest::currentTestFailed())
        return;
    table->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(table->hasFocus());
    table->setCurrentIndex(table->model()->index(0, 0));

    // The arrows move inside the table.
    press(Qt::Key_Down);
    QCOMPARE(table->currentIndex().row(), 1);
    QVERIFY(table->hasFocus());
    // Tab leaves it, and so does Shift+Tab.
    press(Qt::Key_Tab);
    QWidget* reached = QApplication::focusWidget();
    QVERIFY2(reached && reached != table && !table->isAncestorOf(reached), qPrintable(describe(reached)));
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(m_window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
    reached = QApplication::focusWidget();
    QVERIFY2(reached && reached != table && !table->isAncestorOf(reached), qPrintable(describe(reached)));

    if (page == QLatin1String("terminal")) {
        // From the log, Tab comes to the command rows: a field and its send button.
        KivoCommandWidget* row = m_roots->common->terminalTab()->commandRows().first();
        table->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(table->hasFocus());
        QStringList visited;
        QStringList unseen;
        QVERIFY2(tabTo([&](QWidget* w) { return w == row->commandLine(); }, visited, unseen),
                 qPrintable(visited.join(QLatin1Char('\n'))));
        QVERIFY2(tabTo([&](QWidget* w) { return w == row->sendButton(); }, visited, unseen),
                 qPrintable(visited.join(QLatin1Char('\n'))));
        QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("no focus shown on:\n")
                                              + unseen.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
