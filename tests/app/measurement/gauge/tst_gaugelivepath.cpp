#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"
#include "app/measurement/gauge/RunDataAggregated.h"
#include "app/measurement/gauge/RunDataManager.h"
#include "app/measurement/gauge/TfInterfaceSignalDispatcher.h"
#include "common/communication/coders/QtBasedCoder.h"

#include <QtTest>

using namespace Ryn;

namespace {

// The gauge as the tab sees it; the test plays the controller's reports.
class ScriptedGauge : public IOForceGaugeControllerInterface
{
public:
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
    QStringList calls;
};

// Records every unit handed over, in order, and keeps the last one.
class UnitLog : public Common::IUnit
{
public:
    void setUnit(const QString& unit) override { log << unit; }
    QString unit() const override { return log.isEmpty() ? QString() : log.last(); }
    QStringList log;
};

// Unit setting must come before the row it names.
class OrderCheckingRun : public Fg::IForceAppendable
{
public:
    OrderCheckingRun(Fg::RunData& data, UnitLog& units) : m_data(data), m_units(units) {}
    void appendForce(int interval, double force) override
    {
        unitsBeforeRows << m_units.log.size();
        m_data.appendForce(interval, force);
    }
    QList<int> unitsBeforeRows;

private:
    Fg::RunData& m_data;
    UnitLog& m_units;
};

struct Fixture
{
    Fixture() : run(aggregated.runData(), units) {}

    ScriptedGauge gauge;
    Fg::RunDataAggregated aggregated;
    UnitLog units;
    OrderCheckingRun run;
    Common::Communication::Encoding::QtBasedCoder decoder{"UTF-8"};
    Fg::RunDataManager manager{aggregated.interval(), units, run};
    TfInterfaceSignalDispatcher dispatcher{gauge, aggregated.interval(), manager, decoder};

    QList<quint32> times() const
    {
        QList<quint32> result;
        for (int row = 0; row < aggregated.runData().rowCount(); ++row)
            result << aggregated.runData().time(row);
        return result;
    }
};

} // namespace

class TestGaugeLivePath : public QObject
{
    Q_OBJECT

private slots:
    void samplesOnlyWhileRunning();
    void storedIntervalIsTheTimeBase();
    void secondRunContinues();
    void unitFollowsEverySample();
};

void TestGaugeLivePath::samplesOnlyWhileRunning()
{
    Fixture f;
    emit f.gauge.measurement(100, 1.0, "N");  // before the run started
    emit f.gauge.runStarted();
    emit f.gauge.measurement(100, 2.0, "N");
    emit f.gauge.measurement(100, 3.0, "N");
    emit f.gauge.runStopped();
    emit f.gauge.measurement(100, 4.0, "N");  // after it stopped
    QCOMPARE(f.aggregated.runData().rowCount(), 2);
    QCOMPARE(f.aggregated.runData().force(0), 2.0);
    QCOMPARE(f.aggregated.runData().force(1), 3.0);
    // Dropped samples do not touch the unit either.
    QCOMPARE(f.units.log, (QStringList{"N", "N"}));
    // Nothing here drives the gauge by itself.
    QVERIFY(f.gauge.calls.isEmpty());
}

void TestGaugeLivePath::storedIntervalIsTheTimeBase()
{
    Fixture f;
    emit f.gauge.runStarted();
    // Before any interval report samples stand 1 ms apart.
    emit f.gauge.measurement(500, 1.0, "N");
    emit f.gauge.measurement(500, 1.0, "N");
    emit f.gauge.intervalRead(100);
    QCOMPARE(f.aggregated.interval().interval(), 100);
    // Whatever interval the sample carries.
    emit f.gauge.measurement(7, 1.0, "N");
    emit f.gauge.measurement(0, 1.0, "N");
    QCOMPARE(f.times(), (QList<quint32>{0, 1, 101, 201}));
}

void TestGaugeLivePath::secondRunContinues()
{
    Fixture f;
    emit f.gauge.intervalRead(100);
    emit f.gauge.runStarted();
    for (int i = 0; i < 3; ++i)
        emit f.gauge.measurement(100, i, "N");
    emit f.gauge.runStopped();
    emit f.gauge.intervalRead(50);
    emit f.gauge.runStarted();
    emit f.gauge.measurement(50, 9.0, "N");
    QCOMPARE(f.times(), (QList<quint32>{0, 100, 200, 250}));
    QCOMPARE(f.aggregated.runData().statistics().count(), 4);
}

void TestGaugeLivePath::unitFollowsEverySample()
{
    Fixture f;
    emit f.gauge.runStarted();
    emit f.gauge.measurement(1, 1.0, "N");
    emit f.gauge.measurement(1, 2.0, "lbf");
    emit f.gauge.measurement(1, 3.0, QByteArray("kgf"));
    QCOMPARE(f.units.log, (QStringList{"N", "lbf", "kgf"}));
    // Each row's unit was set before the row went in.
    QCOMPARE(f.run.unitsBeforeRows, (QList<int>{1, 2, 3}));
}

QTEST_GUILESS_MAIN(TestGaugeLivePath)
#include "tst_gaugelivepath.moc"
