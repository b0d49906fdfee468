#include "app/communication/controllers/StandProfiles.h"
#include "app/communication/codec/LastStandInfoGetter.h"
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/GenericRequest.h"
#include "app/communication/tasks/RequestBuilders.h"
#include "app/communication/tasks/RequestTask.h"
#include "app/communication/tasks/TaskManager.h"
#include "app/stand/programs/AppModelUnion.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandDeviceBench.h"
#include "tests/support/device/ThreeStepProfile.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Ryn;
using Ryn::Communication::Stand::ExecError;
using Ryn::Stand::StandProfiles;

namespace {

const QString kOld = QStringLiteral("Old");
const QString kNew = QStringLiteral("Three steps");

// The profiles over the stand's device object on a pty, their queue, and a
// stop beside them as the controller sends it; what they tell is logged.
struct Fixture
{
    Fixture()
    {
        Communication::Stand::registerTaskMetaTypes();
        profiles.setDevice(bench.device);
        stopRequest.setTarget(bench.device);
        stopTask.setRequest(&stopRequest);
        stopTask.setYieldsToStop(false);
        const QMetaEnum phases = QMetaEnum::fromType<StandProfiles::Phase>();
        QObject::connect(&profiles, &StandProfiles::began, &bench.context,
                         [this, phases](StandProfiles::Phase phase) {
                             log << QStringLiteral("began(%1)").arg(phases.valueToKey(int(phase)));
                         });
        QObject::connect(&profiles, &StandProfiles::ended, &bench.context,
                         [this] { log << "ended"; });
        QObject::connect(&profiles, &StandProfiles::failed, &bench.context,
                         [this](const QVariant& err) {
                             log << QStringLiteral("failed(%1)").arg(ExecError::fromVariant(err).code);
                         });
    }
    // The queue must not start what it holds of ours as the rest goes.
    ~Fixture() { queue.clear(); }

    // Profile 2 of the step program is "Old", three steps long; its ids read.
    bool readIds()
    {
        bench.stand.setProfileCount(3);
        bench.stand.storeProfile('S', 2, kOld.toLatin1() + ",M,0,1,3,N,N");
        for (int step = 1; step <= 3; ++step)
            bench.stand.storeStep('S', 2, step, QByteArray::number(99 + step) + ",10,0,U,0.5");
        if (!bench.connectLink())
            return false;
        profiles.loadAppInfo(App::Step);
        const bool read = QTest::qWaitFor([&] { return log.contains("ended"); },
                                          TestSupport::scaledMs(3000));
        log.clear();
        return read && profiles.profileIds(App::Step) == QStringList({"", kOld, ""});
    }

    bool sent(const QByteArray& start) const
    {
        const QList<QByteArray> lines = bench.receivedLines();
        return std::any_of(lines.cbegin(), lines.cend(),
                           [&](const QByteArray& line) { return line.startsWith(start); });
    }

    void stop()
    {
        Communication::Stand::prepareStop(stopRequest);
        queue.addStop(&stopTask);
    }

    TestSupport::StandDeviceBench bench;
    TaskManager queue;
    LastStandInfoGetter standInfo;
    StandProfiles profiles{{queue, standInfo}};
    Communication::Stand::GenericRequest stopRequest;
    RequestTask stopTask;
    QStringList log;
};

} // namespace

class TestStandProfiles : public QObject
{
    Q_OBJECT
private slots:
    void anUploadNotConfirmedIsReadBack_data();
    void anUploadNotConfirmedIsReadBack();
};

void TestStandProfiles::anUploadNotConfirmedIsReadBack_data()
{
    QTest::addColumn<bool>("byStop");  // else the stand never answers it
    QTest::addColumn<bool>("taken");   // the stand carried the profile line out
    QTest::newRow("cut by a stop, the line taken") << true << true;
    QTest::newRow("cut by a stop, the line not taken") << true << false;
    QTest::newRow("unanswered, the line taken") << false << true;
    QTest::newRow("unanswered, the line not taken") << false << false;
}

// An upload whose profile line was not confirmed leaves the stand holding
// either profile: the id shown until it is read back is the old one, never
// the one meant, and after the read the one the stand holds. A stop's end
// reads it back when the owner asks; silence reads it back at once.
void TestStandProfiles::anUploadNotConfirmedIsReadBack()
{
    QFETCH(bool, byStop);
    QFETCH(bool, taken);

    Fixture f;
    QVERIFY(f.readIds());
    const int lines = byStop ? 1 : 1 + TestSupport::StandDeviceBench::kResends;
    for (int i = 0; i < lines; ++i) {
        if (taken)
            f.bench.stand.loseNextNamed("SetProfile");
        else
            f.bench.stand.refuseNextNamed("SetProfile", QByteArray());
    }

    f.profiles.uploadProfile(1, Ryn::Stand::AppModelUnion(TestSupport::threeSteps(kNew)));
    QTRY_VERIFY_WITH_TIMEOUT(f.sent("SetProfile("), TestSupport::scaledMs(3000));
    const QString readBack = QStringLiteral("began(ReadingProfile)");
    if (byStop) {
        QSignalSpy stopped(&f.stopTask, &IOTask::finished);
        f.stop();
        QVERIFY(stopped.wait(TestSupport::scaledMs(3000)));
        QTRY_COMPARE_WITH_TIMEOUT(f.log, (QStringList{"began(Writing)", "ended"}),
                                  TestSupport::scaledMs(3000));
        QVERIFY(f.profiles.readBackOwed());
        QCOMPARE(f.profiles.profileIds(App::Step).value(1), kOld);
        QVERIFY(!f.profiles.profileExists(App::Step, 1));
        QVERIFY(!f.sent("GetProfile(S,2)"));
        f.log.clear();
        f.profiles.readBack();
        QCOMPARE(f.log, QStringList{readBack});
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(f.log.contains(readBack), TestSupport::scaledMs(5000));
        QCOMPARE(f.log.mid(0, 2), (QStringList{"began(Writing)", readBack}));
    }
    QTRY_VERIFY_WITH_TIMEOUT(f.log.contains("ended"), TestSupport::scaledMs(5000));
    const QString failed = QStringLiteral("failed(%1)").arg(ExecError::ProfileWrite);
    QCOMPARE(f.log.filter("failed"), byStop ? QStringList() : QStringList{failed});
    QVERIFY(f.sent("GetProfile(S,2)"));
    const QString held = taken ? kNew : kOld;
    QCOMPARE(f.profiles.profileIds(App::Step), (QStringList{"", held, ""}));
    QVERIFY(f.profiles.profileExists(App::Step, 1));
    QCOMPARE(Ryn::Stand::currentAppId(f.profiles.cachedProfile(App::Step, 1)), held);
    QVERIFY(!f.profiles.readBackOwed());
    QCOMPARE(f.profiles.phase(), StandProfiles::Phase::Idle);
}

QTEST_GUILESS_MAIN(TestStandProfiles)
#include "tst_standprofiles.moc"
