#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/records/SerialConnectionInfo.h"
#include "common/shell/statusbar/StatusBarHandler.h"
#include "tests/support/MarkingTranslator.h"

#include <QLabel>
#include <QStatusBar>
#include <QtTest>

using Common::Communication::DeviceConnectionInfo;
using Common::StatusBarHandler;

namespace {

DeviceConnectionInfo stand()
{
    DeviceConnectionInfo info;
    info.connection = Common::Communication::ConnectionInfo(
        Common::Communication::SerialConnectionInfo(QStringLiteral("ttyS0"), 9600, QStringLiteral("RS232")));
    info.device.model = QStringLiteral("<i>ST-300</i>");
    info.device.serialNumber = QStringLiteral("S123");
    info.deviceTypeId = 0;
    return info;
}

QStringList texts(const StatusBarHandler& handler)
{
    QStringList result;
    for (int i = 0; i < StatusBarHandler::LabelCount; ++i)
        result << handler.label(i)->text();
    return result;
}

} // namespace

class TestStatusBarHandler : public QObject
{
    Q_OBJECT

private slots:
    void startsDisconnected();
    void statesAndDeviceFields_data();
    void statesAndDeviceFields();
    void earlyStateAndTextShownOncePrepared();
    void freeTextSurvivesStatesAndLanguage();
    void deviceTextsArePlain();
};

void TestStatusBarHandler::startsDisconnected()
{
    QStatusBar bar;
    StatusBarHandler handler;
    QVERIFY(!handler.label(0));
    handler.prepare(&bar);
    QCOMPARE(texts(handler), (QStringList{"DISCONNECTED", "", "", "", ""}));
    QCOMPARE(bar.findChildren<QLabel*>().size(), 5);
    QCOMPARE(handler.label(0)->font().pointSize(), 9);
    QVERIFY(!handler.label(5));
}

void TestStatusBarHandler::statesAndDeviceFields_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("shown");
    const QString link = stand().connection.toString();
    QTest::newRow("connected") << 0 << QStringList{"CONNECTED", "<i>ST-300</i>", "S123", link, ""};
    QTest::newRow("connecting") << 1 << QStringList{"CONNECTING", "", "", "", ""};
    QTest::newRow("disconnected") << 2 << QStringList{"DISCONNECTED", "", "", "", ""};
    QTest::newRow("listening") << 3 << QStringList{"LISTENNING", "", "", "", ""};
    QTest::newRow("could not connect") << 4 << QStringList{"DISCONNECTED", "", "", "", ""};
    QTest::newRow("unknown") << 7 << QStringList{"DISCONNECTED", "", "", "", ""};
}

void TestStatusBarHandler::statesAndDeviceFields()
{
    QFETCH(int, state);
    QStatusBar bar;
    StatusBarHandler handler;
    handler.prepare(&bar);
    handler.onConnectionStateChange(0, stand());
    handler.onConnectionStateChange(state, stand());
    QTEST(texts(handler), "shown");
}

// A state that arrives before the window made the bar is not lost, and does
// not reach for labels that do not exist yet.
void TestStatusBarHandler::earlyStateAndTextShownOncePrepared()
{
    StatusBarHandler handler;
    handler.onConnectionStateChange(0, stand());
    handler.setText(QStringLiteral("Ready"));
    handler.retranslate();
    QStatusBar bar;
    handler.prepare(&bar);
    QCOMPARE(texts(handler), (QStringList{"CONNECTED", "<i>ST-300</i>", "S123", stand().connection.toString(),
                                          "Ready"}));
}

void TestStatusBarHandler::freeTextSurvivesStatesAndLanguage()
{
    QStatusBar bar;
    StatusBarHandler handler;
    handler.prepare(&bar);
    handler.setText(QStringLiteral("Measuring"));
    handler.onConnectionStateChange(0, stand());
    {
        MarkedLanguage polish;
        handler.retranslate();
        QCOMPARE(handler.label(0)->text(), MarkingTranslator::marked("CONNECTED"));
        QCOMPARE(handler.label(1)->text(), QStringLiteral("<i>ST-300</i>"));
        QCOMPARE(handler.label(4)->text(), QStringLiteral("Measuring"));
    }
    handler.onConnectionStateChange(2, stand());
    QCOMPARE(handler.label(4)->text(), QStringLiteral("Measuring"));
}

void TestStatusBarHandler::deviceTextsArePlain()
{
    QStatusBar bar;
    StatusBarHandler handler;
    handler.prepare(&bar);
    for (int i = 0; i < StatusBarHandler::LabelCount; ++i)
        QCOMPARE(handler.label(i)->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestStatusBarHandler)
#include "tst_statusbarhandler.moc"
