/*
 * Checks how TibboTaskFacade runs one operation at a time and what it keeps of each outcome. A
 * test starts an operation on the bench's facade, waits for its finish and then reads the stored
 * configuration or write result, sometimes with the simulated module's request list. The stored
 * values belong to the last operation of their kind, so they are read only after the finish has
 * come.
 */
#include "common/modules/TibboTaskFacade.h"
#include "tests/support/modules/TibboTaskBench.h"

#include <QtTest>

using Common::Communication::ModuleConfig;
using Common::Communication::SetConfigResult;
using Common::Communication::TibboTaskFacade;
using Common::Communication::TibboUdpFinishStatus;
using Common::Communication::UdpFinishKind;
using TestSupport::TibboTaskBench;

class TestTibboTaskFacade : public QObject
{
    Q_OBJECT

private slots:
    void secondOperationIsRefusedAndTheFirstGoesOn();
    void failedReadKeepsAZeroConfiguration();
    void differingReadBackIsKept();
    void finishedComesAfterTheThreadEnded();
    void lateReplyReachesNoContext();
};

void TestTibboTaskFacade::secondOperationIsRefusedAndTheFirstGoesOn()
{
    TibboTaskBench b;
    ModuleConfig desired;
    desired.ip = QHostAddress(QStringLiteral("127.0.0.2"));
    QVERIFY(b.facade.setConfig(b.address(), desired));
    QVERIFY(!b.facade.readInfo(b.address()));
    QVERIFY(!b.facade.changeBaudVolatile(b.address(), 9600));
    // The desired configuration has just an address, so the read-back differs and the write ends
    // as a mismatch, undisturbed by the two refused calls.
    QVERIFY(b.finishedWith(false));
    // The write ran to its read-back; nothing of a read was sent.
    QVERIFY(b.module.requestData().contains("E"));
    // GIB is the telling request: a plain read sends it, while the read-back of a write does not.
    QCOMPARE(b.module.requestData().count("GIB"), 0);
    QCOMPARE(b.facade.setConfigResult().result, SetConfigResult::Mismatch);
}

void TestTibboTaskFacade::failedReadKeepsAZeroConfiguration()
{
    TibboTaskBench b;
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(true));
    // Shows that a real port was stored, so the 0 further down proves that the failed read
    // replaced it.
    QCOMPARE(b.facade.moduleConfig().config.port, quint16(1001));

    b.finished.clear();
    b.module.scriptReply("GIP", "D");
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(false));
    QCOMPARE(b.facade.moduleConfig().config.port, quint16(0));
    QVERIFY(b.facade.moduleConfig().config.ip.isNull());
}

void TestTibboTaskFacade::differingReadBackIsKept()
{
    TibboTaskBench b;
    // Before any write the result already counts as failed, so it cannot be mistaken for a
    // success.
    QCOMPARE(b.facade.setConfigResult().result, SetConfigResult::WriteFailed);
    ModuleConfig desired;
    desired.ip = QHostAddress(QStringLiteral("127.0.0.2"));
    desired.gateway = QHostAddress(QStringLiteral("127.0.0.1"));
    desired.netmask = QHostAddress(QStringLiteral("255.0.0.0"));
    desired.port = 1001;
    desired.routingMode = 2;  // sent as server, so it reads back as 0
    desired.baud = 115200;
    QVERIFY(b.facade.setConfig(b.address(), desired));
    QVERIFY(b.finishedWith(false));
    const auto result = b.facade.setConfigResult();
    QCOMPARE(result.result, SetConfigResult::Mismatch);
    QCOMPARE(result.config.routingMode, 0);
    QCOMPARE(result.config.ip, desired.ip);
}

void TestTibboTaskFacade::finishedComesAfterTheThreadEnded()
{
    TibboTaskBench b;
    bool idleOnFinished = false;
    bool nextAccepted = false;
    connect(&b.facade, &TibboTaskFacade::finished, this, [&] {
        // The second operation's own finish arrives here too and must not start a third.
        if (b.finished.size() > 1)
            return;
        idleOnFinished = !b.facade.isRunning();
        nextAccepted = b.facade.changeBaudVolatile(b.address(), 9600);
    });
    QVERIFY(b.facade.readInfo(b.address()));
    QTRY_COMPARE(b.finished.size(), 2);
    QVERIFY(idleOnFinished);
    QVERIFY(nextAccepted);
    // The read sent 15 requests, from L to O; what follows belongs to the operation started inside
    // the slot.
    QCOMPARE(b.module.requestData().mid(15), (QList<QByteArray>{"L", "PBR3", "O"}));
}

void TestTibboTaskFacade::lateReplyReachesNoContext()
{
    TibboTaskBench b;
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(true));

    // A stray outcome between two tasks must not count for the next one's
    // first command.
    TibboUdpFinishStatus stray;
    stray.finishKind = UdpFinishKind::SendFailed;
    emit b.udp.commandFinished(stray);
    b.finished.clear();
    // A port other than the first read's 1001 makes sure that the value compared below comes from
    // the second read.
    b.module.setSetting("PN", "2002");
    QVERIFY(b.facade.readInfo(b.address()));
    QVERIFY(b.finishedWith(true));
    QCOMPARE(b.facade.moduleConfig().config.port, quint16(2002));
}

QTEST_GUILESS_MAIN(TestTibboTaskFacade)
#include "tst_tibbotaskfacade.moc"
