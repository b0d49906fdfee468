/*
 * Drives the connection dispatcher with reported events and checks its two outputs: the state
 * number passed on to the state handler and the notice shown in a message box. The state arrives
 * inside the reporting call, while the box comes only when posted events are delivered, so the
 * tests call sendPostedEvents() before looking at boxes. A box runner installed in init() copies
 * each box's contents into m_boxes instead of showing it, so nothing blocks. Holding notices back
 * and replacing them with a warning are checked against both outputs.
 */
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/records/SerialConnectionInfo.h"
#include "common/shell/notices/ConnectionStateChangeDispatcher.h"
#include "common/shell/notices/ConnectionStateChangeMessageBoxHandler.h"
#include "common/shell/notices/ConnectionTypeTrProvider.h"
#include "common/shell/notices/IConnectionStateChangeHandler.h"
#include "common/shell/notices/IDisconnectionWarning.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using Common::Communication::DeviceConnectionInfo;

namespace {

// A copy of what a message box held when the runner received it, so the tests can compare it after
// the box itself is gone.
struct Box
{
    QString header;
    QString message;
    Qt::TextFormat headerFormat;
    Qt::TextFormat messageFormat;
    QMessageBox::Icon icon;
};

// Has a warning for the devices of one model.
class ModelWarning : public Common::IDisconnectionWarning
{
public:
    // An empty answer means there is no warning, and the plain notice is shown instead.
    QString warningFor(const DeviceConnectionInfo& info) override
    {
        // Recorded before the answer is chosen, so questions that end without a warning are
        // counted too.
        asked << info.device.model;
        return info.device.model == QLatin1String("moving") ? QStringLiteral("It may move.")
                                                            : QString();
    }
    QStringList asked;
};

class StateLog : public Common::IConnectionStateChangeHandler
{
public:
    void onConnectionStateChange(int state, const DeviceConnectionInfo& info) override
    {
        states.append(state);
        models.append(info.device.model);
    }
    QList<int> states;
    QStringList models;
};

// Each device field gets a distinct value, so a swapped line in the notice text shows up in the
// comparison.
DeviceConnectionInfo gauge(const QString& model)
{
    DeviceConnectionInfo info;
    info.connection = Common::Communication::ConnectionInfo(
        Common::Communication::SerialConnectionInfo(QStringLiteral("ttyUSB0"), 115200, QStringLiteral("USB")));
    info.device.model = model;
    info.device.serialNumber = QStringLiteral("SN-42");
    info.device.productionDate = QStringLiteral("2024-05");
    info.device.firmware = QStringLiteral("1.07");
    info.deviceTypeId = 1;
    return info;
}

} // namespace

using Event = std::function<void(Common::ConnectionStateChangeDispatcher&, const DeviceConnectionInfo&)>;
// QVariant can carry the std::function only once it is a declared metatype, which the "event" data
// column and QFETCH depend on. The macro has to stand at global scope.
Q_DECLARE_METATYPE(Event)

class TestConnectionStateChangeDispatcher : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so no boxes or states carry
    // over from one row to the next.
    void init();
    void cleanup();
    void eventsGiveHeaderAndState_data();
    void eventsGiveHeaderAndState();
    void messageNamesLinkAndDeviceAsPlainText();
    void boxesComeOneAfterAnotherFromEventLoop();
    void settingsChangeAndClosingHoldNoticesBack();
    void disconnectionWarningTakesThePlainNoticesPlace();
    void connectionTypeWords();

private:
    QList<Box> m_boxes;
    StateLog m_states;
    Common::ConnectionStateChangeMessageBoxHandler* m_boxHandler = nullptr;
    Common::ConnectionStateChangeDispatcher* m_dispatcher = nullptr;
};

void TestConnectionStateChangeDispatcher::init()
{
    m_boxes.clear();
    m_states = StateLog();
    m_boxHandler = new Common::ConnectionStateChangeMessageBoxHandler([] { return nullptr; });
    // Stands in for running the box modally. Everything of interest has to be read here, while the
    // box reference is valid.
    m_boxHandler->setBoxRunner([this](QMessageBox& box) {
        // QMessageBox has no accessor for the format of its informative text, so the label is
        // looked up by the object name Qt gives it. If it is not found, AutoText is recorded,
        // which fails the plain text comparison instead of passing unnoticed.
        auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        m_boxes.append({box.text(), box.informativeText(), box.textFormat(),
                        informative ? informative->textFormat() : Qt::AutoText, box.icon()});
    });
    m_dispatcher = new Common::ConnectionStateChangeDispatcher;
    m_dispatcher->setMessageBoxHandler(m_boxHandler);
    m_dispatcher->setStateHandler(&m_states);
}

void TestConnectionStateChangeDispatcher::cleanup()
{
    // The dispatcher was given the box handler's pointer, so it goes first and does not outlive
    // what it points to.
    delete m_dispatcher;
    delete m_boxHandler;
}

void TestConnectionStateChangeDispatcher::eventsGiveHeaderAndState_data()
{
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("state");
    // The reason is captured by value because the returned Event runs later, in the test function,
    // when this parameter no longer exists.
    auto disconnected = [](int reason) {
        return Event([reason](auto& d, const auto& info) { d.disconnected(info, reason); });
    };
    QTest::newRow("connected") << Event([](auto& d, const auto& info) { d.connected(info); })
                               << "Connected to:" << 0;
    // An empty header stands for "no box expected"; the state is still reported.
    QTest::newRow("connecting: no box") << Event([](auto& d, const auto& info) { d.connecting(info); })
                                        << QString() << 1;
    QTest::newRow("could not connect") << Event([](auto& d, const auto& info) { d.couldNotConnect(info); })
                                       << "Unable to connect:" << 4;
    QTest::newRow("lost: no communication") << disconnected(0)
                                            << "No communication with device.\nDisconnected from:" << 2;
    // Reason 1 borrows the header of couldNotConnect() but reports state 2, where
    // couldNotConnect() reports 4.
    QTest::newRow("attempt failed: still Disconnected") << disconnected(1) << "Unable to connect:" << 2;
    QTest::newRow("plain disconnection") << disconnected(2) << "Disconnected from:" << 2;
    QTest::newRow("communication issues") << disconnected(3)
                                          << "Communication issues.\nDisconnected from:" << 2;
    // A reason outside 0 to 3 falls back to the plain header, the same as reason 2.
    QTest::newRow("unknown reason") << disconnected(4) << "Disconnected from:" << 2;
}

void TestConnectionStateChangeDispatcher::eventsGiveHeaderAndState()
{
    QFETCH(Event, event);
    QFETCH(QString, header);
    QFETCH(int, state);
    event(*m_dispatcher, gauge("FG-500"));
    // Checked before posted events are sent: the state handler is told at once, unlike the box.
    QCOMPARE(m_states.states, QList<int>{state});
    QVERIFY(m_boxes.isEmpty()); // never inside the reporting call
    QCoreApplication::sendPostedEvents();
    if (header.isEmpty()) {
        QVERIFY(m_boxes.isEmpty());
    } else {
        QCOMPARE(m_boxes.size(), 1);
        QCOMPARE(m_boxes.first().header, header);
    }
}

void TestConnectionStateChangeDispatcher::messageNamesLinkAndDeviceAsPlainText()
{
    // Markup in the model shows whether device text is taken literally: the tags must survive in
    // the message, and both labels must be plain text.
    const QString model = QStringLiteral("<b>FG</b>");
    m_dispatcher->connected(gauge(model));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_boxes.size(), 1);
    const QString link = gauge(model).connection.toString();
    QCOMPARE(m_boxes.first().message, QStringLiteral("Interface: %1\nModel: <b>FG</b>\nS/N: SN-42\n"
                                                     "Date: 2024-05\nFirmware: 1.07")
                                          .arg(link));
    QCOMPARE(m_boxes.first().headerFormat, Qt::PlainText);
    QCOMPARE(m_boxes.first().messageFormat, Qt::PlainText);

    m_boxes.clear();
    // An empty record still yields every line of the notice, with nothing after the device labels
    // and "No interface" for the link.
    m_dispatcher->connected(DeviceConnectionInfo());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_boxes.first().message,
             QStringLiteral("Interface: No interface\nModel: \nS/N: \nDate: \nFirmware: "));
}

void TestConnectionStateChangeDispatcher::boxesComeOneAfterAnotherFromEventLoop()
{
    m_dispatcher->connected(gauge("A"));
    m_dispatcher->disconnected(gauge("A"), 2);
    QCoreApplication::sendPostedEvents();
    // Both boxes come out of a single sendPostedEvents() call, in the order the events were
    // reported.
    QCOMPARE(m_boxes.size(), 2);
    QCOMPARE(m_boxes.at(0).header, QStringLiteral("Connected to:"));
    QCOMPARE(m_boxes.at(1).header, QStringLiteral("Disconnected from:"));
    QCOMPARE(m_states.states, (QList<int>{0, 2}));
}

void TestConnectionStateChangeDispatcher::settingsChangeAndClosingHoldNoticesBack()
{
    m_boxHandler->settingsChangeStarted();
    m_dispatcher->disconnected(gauge("A"), 2);
    m_dispatcher->connected(gauge("A"));
    // The change ends before posted events are delivered, so it is the moment of reporting that
    // decides whether a notice is dropped.
    m_boxHandler->settingsChangeFinished();
    QCoreApplication::sendPostedEvents();
    QVERIFY(m_boxes.isEmpty()); // dropped, not delayed
    QCOMPARE(m_states.states, (QList<int>{2, 0}));

    // Once the settings change has finished, new notices get through again.
    m_dispatcher->connected(gauge("B"));
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_boxes.size(), 1);

    m_boxHandler->disableMessages();
    // Finishing a settings change must not undo disableMessages(): the box count stays at 1 below,
    // while the state is still passed on.
    m_boxHandler->settingsChangeFinished();
    m_dispatcher->disconnected(gauge("B"), 2);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_states.states.last(), 2);
}

void TestConnectionStateChangeDispatcher::disconnectionWarningTakesThePlainNoticesPlace()
{
    ModelWarning warning;
    m_dispatcher->setDisconnectionWarning(&warning);
    m_dispatcher->connected(gauge("moving"));
    m_dispatcher->disconnected(gauge("moving"), 3);
    m_dispatcher->disconnected(gauge("at rest"), 3);
    // Withdrawn before any box is delivered, yet the first disconnection still shows its warning:
    // the choice falls when the event is reported. The last disconnection, reported after this,
    // gets the plain notice.
    m_dispatcher->setDisconnectionWarning(nullptr);
    m_dispatcher->disconnected(gauge("moving"), 2);
    QCoreApplication::sendPostedEvents();

    // Asked about disconnections only, once each.
    QCOMPARE(warning.asked, QStringList({"moving", "at rest"}));
    // The warning replaces only the box; every disconnection still reports state 2.
    QCOMPARE(m_states.states, (QList<int>{0, 2, 2, 2}));
    QCOMPARE(m_boxes.size(), 4);
    QStringList headers;
    QList<QMessageBox::Icon> icons;
    for (const Box& box : qAsConst(m_boxes)) {
        headers << box.header;
        icons << box.icon;
    }
    QCOMPARE(headers, QStringList({"Connected to:", "It may move.",
                                   "Communication issues.\nDisconnected from:",
                                   "Disconnected from:"}));
    QCOMPARE(icons, (QList<QMessageBox::Icon>{QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Information,
                                              QMessageBox::Information}));
    // The warning names the device like any notice.
    QCOMPARE(m_boxes.at(1).message, m_boxes.at(0).message);
}

void TestConnectionStateChangeDispatcher::connectionTypeWords()
{
    // These numbers are not the dispatcher's states: here 0 is DISCONNECTED and 1 CONNECTED, while
    // connected() reports state 0 and connecting() state 1. Passing one where the other is
    // expected gives a wrong word without an error.
    Common::ConnectionTypeTrProvider words;
    QCOMPARE(words.translate(0), QStringLiteral("DISCONNECTED"));
    QCOMPARE(words.translate(1), QStringLiteral("CONNECTED"));
    QCOMPARE(words.translate(2), QStringLiteral("LISTENNING"));
    QCOMPARE(words.translate(3), QStringLiteral("CONNECTING"));
    // Numbers just past either end of the table give an empty text.
    QVERIFY(words.translate(4).isEmpty());
    QVERIFY(words.translate(-1).isEmpty());
}

QTEST_MAIN(TestConnectionStateChangeDispatcher)
#include "tst_connectionstatechangedispatcher.moc"
