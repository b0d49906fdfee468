// The program's window from the keyboard alone: from the first focus, Tab
// reaches the search page's Connect, and after the stand view's page button
// its Start and Stop; every widget on the way shows that it has the focus.
#include "tests/app/shell/window/DefaultSizeWindow.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/search/tab/TabSearching.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedStand.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"

#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <functional>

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

} // namespace

class TestKeyboardReach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tabReachesConnectStartAndStop();

private:
    // Presses Tab until the focus is on the target; each widget left shows
    // its focus unless it looks the same without it (noted in `unseen`).
    QWidget* tabTo(const std::function<bool(QWidget*)>& target, QStringList& visited,
                   QStringList& unseen);
    void press(Qt::Key key);

    TestSupport::CommThread m_standThread;
    TestSupport::PtyPair* m_pty = nullptr;
    TestSupport::SimulatedStand* m_stand = nullptr;
    ProgramRoots* m_roots = nullptr;
    MainWindowTrProvider* m_windowTexts = nullptr;
    Ryn::MainWindow* m_window = nullptr;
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
    DeviceConnectionInfo stand;
    stand.connection = ConnectionInfo(SerialConnectionInfo(m_pty->slavePath()));
    stand.device.model = QStringLiteral("FTS-500 Motorised Test Stand");
    stand.device.serialNumber = QStringLiteral("2025/0417/00123");
    stand.deviceTypeId = 0;
    m_roots->common->searchContext().resultStorage().addItem(stand);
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

QTEST_MAIN(TestKeyboardReach)
#include "tst_keyboardreach.moc"
