/*
 * Checks how the events of the stand and force gauge controllers turn into status texts, reachable
 * pages, message boxes and disconnection callbacks. A fixture joins the real handler, error
 * handler, tab enabler and dispatcher, and puts simple recorders at the edges: the box handler,
 * the status bar and the pages. A test picks a device type where it matters, calls the handler's
 * slots directly or through the event loop, and then reads what the recorders collected. The
 * device types are plain numbers in these tests: 0 goes with the gauge, 1 with the stand and 2
 * with no device.
 */
#include "app/communication/tasks/ExecError.h"
#include "app/shell/ConnectedDeviceType.h"
#include "app/shell/handlers/ControllersHandler.h"
#include "app/shell/handlers/DisconnectionDispatcher.h"
#include "app/shell/handlers/ErrorHandler.h"
#include "app/shell/handlers/GuiTabsEnabler.h"
#include "app/shell/messages/MessageBoxManager.h"
#include "common/shell/statusbar/IStatusBarTextSetter.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QAction>
#include <QToolButton>
#include <QtTest>

using Ryn::Communication::Stand::ExecError;

namespace {

// An empty tab whose constructor creates the tab button, so that both ways to the page, menu
// action and button, exist to be read.
class Page : public Common::AbstractGuiTab
{
public:
    Page() : AbstractGuiTab(Common::TranslatedText()) { createTabButton(QString()); }
    void retranslate() override {}
    bool reachable() const { return menuAction()->isEnabled() && tabButton()->isEnabled(); }
    // Not the opposite of reachable(): with one of the two controls enabled and the other
    // disabled, both methods return false, which pages() reports as a question mark.
    bool unreachable() const { return !menuAction()->isEnabled() && !tabButton()->isEnabled(); }
};

// Appends instead of overwriting, so a text from the wrong device stays visible as an extra entry.
class StatusText : public Common::IStatusBarTextSetter
{
public:
    void setText(const QString& text) override { texts.append(text); }
    QStringList texts;
};

// Several listeners write to one list held by reference, which records the order between them; the
// list has to outlive them.
class Listener : public IDisconnectionListener
{
public:
    Listener(QStringList& calls, QString name) : m_calls(calls), m_name(std::move(name)) {}
    void onDisconnected() override { m_calls.append(m_name); }

private:
    QStringList& m_calls;
    QString m_name;
};

// The program's receiving side of the controllers, over real parts.
struct Fixture
{
    Fixture()
        : manager(boxes),
          errors(manager),
          tabs(&search, &standView, &standConfig, &forceGauge),
          handler(status, deviceType, manager, errors, tabs, dispatcher)
    {
    }

    // One character per page in the order search, stand view, stand configuration, force gauge.
    // "+--+" means that the search and gauge pages can be reached and the two stand pages cannot.
    QString pages() const
    {
        QString states;
        for (const Page* page : {&search, &standView, &standConfig, &forceGauge})
            states += page->reachable() ? QLatin1Char('+') : page->unreachable() ? QLatin1Char('-') : QLatin1Char('?');
        return states;
    }

    // Members are built in the order of declaration, whatever the initialiser list says. Keep each
    // part below those it is constructed from: boxes, manager, errors, and the handler last.
    RecordingMessageBoxHandler boxes;
    Ryn::MessageBoxManager manager;
    Ryn::ErrorHandler errors;
    Page search, standView, standConfig, forceGauge;
    Ryn::GuiTabsEnabler tabs;
    StatusText status;
    Ryn::ConnectedDeviceType deviceType;
    Ryn::DisconnectionDispatcher dispatcher;
    Ryn::ControllersHandler handler;
};

} // namespace

class TestControllersHandler : public QObject
{
    Q_OBJECT

private slots:
    void stateTextsOfTheConnectedDeviceOnly_data();
    void stateTextsOfTheConnectedDeviceOnly();
    void pagesFollowDeviceTypeAndRunning();
    void failuresBecomeMessages();
    void standErrorArrivesQueued();
    void disconnectionReachesListenersInOrder();
};

void TestControllersHandler::stateTextsOfTheConnectedDeviceOnly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("force gauge") << 0 << QStringList{"gauge"};
    QTest::newRow("stand") << 1 << QStringList{"stand"};
    QTest::newRow("none") << 2 << QStringList{};
}

// Both slots are called whatever the type, so for type 0 the earlier "stand" has to be dropped,
// and for type 2 both texts.
void TestControllersHandler::stateTextsOfTheConnectedDeviceOnly()
{
    QFETCH(int, type);
    Fixture f;
    f.deviceType.setType(type);
    f.handler.onStandStateChange("stand");
    f.handler.onForcemeterStateChange("gauge");
    QTEST(f.status.texts, "shown");
}

void TestControllersHandler::pagesFollowDeviceTypeAndRunning()
{
    Fixture f;
    // search, stand view, stand configuration, force gauge
    f.tabs.setConnectedDeviceType(0);
    QCOMPARE(f.pages(), QStringLiteral("+--+"));
    f.tabs.setConnectedDeviceType(1);
    QCOMPARE(f.pages(), QStringLiteral("+++-"));
    // A running stand closes the search page and the configuration as well, which leaves the stand
    // view alone.
    f.handler.onStandRunningStateChange(true);
    QCOMPARE(f.pages(), QStringLiteral("-+--"));
    // The end of the run brings back the set of the device type, not all pages: the gauge page
    // stays closed.
    f.handler.onStandRunningStateChange(false);
    QCOMPARE(f.pages(), QStringLiteral("+++-"));
    f.tabs.setConnectedDeviceType(2);
    QCOMPARE(f.pages(), QStringLiteral("++++"));
    // Type 0 closes the stand pages first; straight after type 2 everything is open already and
    // enableAll() would prove nothing.
    f.tabs.setConnectedDeviceType(0);
    f.tabs.enableAll();
    QCOMPARE(f.pages(), QStringLiteral("++++"));

    // Pages the program does not show are left out; the others still follow.
    Page gauge;
    Ryn::GuiTabsEnabler partial(nullptr, nullptr, nullptr, &gauge);
    partial.setConnectedDeviceType(1);
    QVERIFY(gauge.unreachable());
    partial.setRunning(true);
    partial.enableAll();
    QVERIFY(gauge.reachable());
}

void TestControllersHandler::failuresBecomeMessages()
{
    Fixture f;
    f.handler.onForcemeterErrorBaudInterval(11, 9600);
    f.handler.onForcemeterErrorStart();
    f.handler.onForcemeterErrorQueryInterval();
    f.handler.onForcemeterErrorStop();
    // A variant that holds no error is operation 0: nothing to show.
    f.handler.onStandError(QVariant(42));

    QStringList shown;
    // Only the first line of a box is kept, because the interval message goes on with several
    // lines of advice.
    for (const auto& request : qAsConst(f.boxes.requests))
        shown.append(RecordingMessageBoxHandler::shownText(request).section('\n', 0, 0));
    QCOMPARE(shown, (QStringList{
                        "Interval set on device (11 ms) is too small for currently used baud rate (9600 bps)!",
                        "Request to start sending data failed!",
                        "Request querying sample rate of force gauge failed!",
                        "Request to stop sending data failed!",
                    }));
}

void TestControllersHandler::standErrorArrivesQueued()
{
    Ryn::Communication::Stand::registerTaskMetaTypes();
    Fixture f;
    ExecError error;
    error.code = ExecError::ProfileStart;
    error.status.kind = 1;
    // The program connects the stand's error queued, so the box opens from
    // the event loop rather than inside the controller.
    QVERIFY(QMetaObject::invokeMethod(&f.handler, "onStandError", Qt::QueuedConnection,
                                      Q_ARG(QVariant, error.toVariant())));
    // A direct call would have filled the list by now. The queued one waits until QTRY_COMPARE
    // runs the event loop.
    QVERIFY(f.boxes.requests.isEmpty());
    QTRY_COMPARE(f.boxes.requests.size(), 1);
    QVERIFY(RecordingMessageBoxHandler::shownText(f.boxes.requests.first()).startsWith("Could not start profile!"));
}

void TestControllersHandler::disconnectionReachesListenersInOrder()
{
    Fixture f;
    QStringList calls;
    Listener view(calls, "view"), config(calls, "config");
    f.dispatcher.addListener(&view);
    f.dispatcher.addListener(&config);
    // The same listener added twice is called twice, each time at its own place in the order.
    f.dispatcher.addListener(&view);
    f.handler.onStandDisconnection();
    QCOMPARE(calls, (QStringList{"view", "config", "view"}));
}

QTEST_MAIN(TestControllersHandler)
#include "tst_controllershandler.moc"
