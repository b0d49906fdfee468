#include "app/communication/gaugeview/IOForceGaugeControllerInterface.h"
#include "app/measurement/gauge/RunDataAggregated.h"
#include "app/measurement/gauge/IRunUnitChange.h"
#include "app/measurement/gauge/RunDataManager.h"
#include "app/measurement/gauge/TfInterfaceSignalDispatcher.h"
#include "common/communication/coders/QtBasedCoder.h"

#include <QtTest>

#include <functional>
#include <utility>

using namespace Ryn;

namespace {

// The gauge as the tab sees it; the test plays the controller's reports.
class ScriptedGauge : public IOForceGaugeControllerInterface
{
public:
    void start() override { calls << "start"; }
    void stop() override { calls << "stop"; }
    bool isConnected() const override { return true; }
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

// The user's answer to a new run in another unit; a yes clears the run, as
// the tab does. Samples may arrive while the question is open.
class ScriptedUnitChange : public Fg::IRunUnitChange
{
public:
    explicit ScriptedUnitChange(Fg::RunData& data) : m_data(data) {}
    bool startNewRun(const QString& runUnit, const QString& gaugeUnit) override
    {
        asked << runUnit + QStringLiteral(" to ") + gaugeUnit;
        if (whileAsking)
            std::exchange(whileAsking, nullptr)();
        const bool yes = answers.isEmpty() ? answer : answers.takeFirst();
        if (yes)
            m_data.clear();
        return yes;
    }
    QStringList asked;
    bool answer = true;
    // Answers in turn, before `answer`.
    QList<bool> answers;
    std::function<void()> whileAsking;

private:
    Fg::RunData& m_data;
};

struct Fixture
{
    Fixture() : run(aggregated.runData(), units) {}

    ScriptedGauge gauge;
    Fg::RunDataAggregated aggregated;
    UnitLog units;
    OrderCheckingRun run;
    Common::Communication::Encoding::QtBasedCoder decoder{"UTF-8"};
    ScriptedUnitChange unitChange{aggregated.runData()};
    Fg::RunDataManager manager{aggregated.interval(), units, run, aggregated.runData(), unitChange};
    TfInterfaceSignalDispatcher dispatcher{gauge, aggregated.interval(), manager, decoder};

    QList<double> forces() const
    {
        QList<double> result;
        for (int row = 0; row < aggregated.runData().rowCount(); ++row)
            result << aggregated.runData().force(row);
        return result;
    }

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
    void anotherUnitAsksForANewRun_data();
    void anotherUnitAsksForANewRun();
    void samplesWaitingForTheAnswerKeepTheirUnit_data();
    void samplesWaitingForTheAnswerKeepTheirUnit();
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
    emit f.gauge.measurement(1, 1.0, "lbf");
    emit f.gauge.measurement(1, 2.0, "lbf");
    QCOMPARE(f.units.log, (QStringList{"lbf", "lbf"}));
    // Each row's unit was set before the row went in.
    QCOMPARE(f.run.unitsBeforeRows, (QList<int>{1, 2}));
}

void TestGaugeLivePath::anotherUnitAsksForANewRun_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QList<double>>("forces");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("questions");

    // Every sample in the gauge's new unit, the one that came during the question too.
    QTest::newRow("new run") << true << QList<double>{3, 4, 5, 6} << "lbf" << 1;
    // The run stays; nothing more is taken until the next start, which asks again.
    QTest::newRow("run kept") << false << QList<double>{1, 2} << "N" << 2;
}

void TestGaugeLivePath::anotherUnitAsksForANewRun()
{
    QFETCH(bool, answer);
    Fixture f;
    f.unitChange.answer = answer;
    f.unitChange.whileAsking = [&f] { emit f.gauge.measurement(1, 4.0, "lbf"); };
    emit f.gauge.intervalRead(10);
    emit f.gauge.runStarted();
    emit f.gauge.measurement(10, 1.0, "N");
    emit f.gauge.measurement(10, 2.0, "N");
    emit f.gauge.measurement(10, 3.0, "lbf");
    QCOMPARE(f.unitChange.asked, QStringList{"N to lbf"});
    emit f.gauge.measurement(10, 5.0, "lbf");
    emit f.gauge.runStopped();
    emit f.gauge.runStarted();
    emit f.gauge.measurement(10, 6.0, "lbf");

    QTEST(f.forces(), "forces");
    QTEST(f.units.unit(), "unit");
    QTEST(int(f.unitChange.asked.size()), "questions");
    for (int row = 0; row < f.forces().size(); ++row)
        QCOMPARE(f.aggregated.runData().time(row), quint32(row * 10));
}

void TestGaugeLivePath::samplesWaitingForTheAnswerKeepTheirUnit_data()
{
    QTest::addColumn<QList<bool>>("answers");
    // Samples ("force unit") the gauge sends while each question is open.
    QTest::addColumn<QList<QStringList>>("whileAsked");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QList<double>>("forces");
    QTest::addColumn<QString>("unit");

    QTest::newRow("back to the run's unit, asked again, new run")
        << QList<bool>{true, true} << QList<QStringList>{{"4 lbf", "5 N"}}
        << QStringList{"N to lbf", "lbf to N"} << QList<double>{5} << "N";
    QTest::newRow("back to the run's unit, asked again, kept")
        << QList<bool>{true, false} << QList<QStringList>{{"4 lbf", "5 N"}}
        << QStringList{"N to lbf", "lbf to N"} << QList<double>{3, 4} << "lbf";
    QTest::newRow("a third unit, asked again, new run")
        << QList<bool>{true, true} << QList<QStringList>{{"4 lbf", "5 kgf", "6 kgf"}}
        << QStringList{"N to lbf", "lbf to kgf"} << QList<double>{5, 6} << "kgf";
    QTest::newRow("samples while the second question is open wait too")
        << QList<bool>{true, true, false}
        << QList<QStringList>{{"4 lbf", "5 kgf"}, {"6 kgf", "7 N", "8 N"}}
        << QStringList{"N to lbf", "lbf to kgf", "kgf to N"} << QList<double>{5, 6} << "kgf";
    QTest::newRow("first refused")
        << QList<bool>{false} << QList<QStringList>{{"4 lbf", "5 N"}}
        << QStringList{"N to lbf"} << QList<double>{1, 2} << "N";
}

// Every sample that waited for an answer goes in with its own unit, in the
// order it came; one in another unit than the run it would join is asked
// for like the first.
void TestGaugeLivePath::samplesWaitingForTheAnswerKeepTheirUnit()
{
    QFETCH(QList<bool>, answers);
    QFETCH(QList<QStringList>, whileAsked);
    Fixture f;
    f.unitChange.answers = answers;
    std::function<void()> next = [&] {
        const QStringList samples = whileAsked.takeFirst();
        if (!whileAsked.isEmpty())
            f.unitChange.whileAsking = next;
        for (const QString& sample : samples)
            emit f.gauge.measurement(1, sample.section(' ', 0, 0).toDouble(),
                                     sample.section(' ', 1).toUtf8());
    };
    f.unitChange.whileAsking = next;
    emit f.gauge.intervalRead(10);
    emit f.gauge.runStarted();
    emit f.gauge.measurement(10, 1.0, "N");
    emit f.gauge.measurement(10, 2.0, "N");
    emit f.gauge.measurement(10, 3.0, "lbf");

    QTEST(f.unitChange.asked, "questions");
    QTEST(f.forces(), "forces");
    QTEST(f.units.unit(), "unit");
    for (int row = 0; row < f.forces().size(); ++row)
        QCOMPARE(f.aggregated.runData().time(row), quint32(row * 10));
}

QTEST_GUILESS_MAIN(TestGaugeLivePath)
#include "tst_gaugelivepath.moc"
