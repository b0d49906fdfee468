/*
 * Checks the data classes that describe a stand's programs (peak, cycle, step and advanced)
 * together with the steps and step records they use. Each test builds its own objects, changes
 * them through setters or a params struct and compares what the getters return, so no state passes
 * from one test to the next. Unit changes go through convertUnitSystem(), which also bounds
 * results with the limits of the stand passed in. Step programs keep a list of steps beside a step
 * count, and several tests pin down how the two interact. Doubles are compared by QCOMPARE, which
 * allows a tiny relative error but needs an exact match against 0.0.
 */
#include "app/stand/programs/AdvancedApp.h"
#include "app/stand/programs/CycleApp.h"
#include "app/stand/programs/PeakApp.h"
#include "app/stand/programs/StepApp.h"
#include "app/stand/programs/StepRecord.h"

#include <QtTest>

using namespace Ryn;
using namespace Ryn::Stand;

namespace {

// The last value is the bound the imperial results below run into. It is a rounded figure: 300 /
// 25.4 is 11.811, so a full 300.0 comes out of a conversion as 11.8, not as 11.811.
const StandInfo kSmallStand{1, 300.0, 11.8};

constexpr auto kMetric = UnitSystem::Metric;
constexpr auto kImperial = UnitSystem::Imperial;

// Only the speed varies, so two steps from this helper are equal exactly when their speeds are.
// The other arguments are distance 20, load stop 50, direction, hold time 2 and the unit system;
// metric matters because StepApp::setStep() ignores a step in another system than the program's.
NormalStep normalStep(double speed)
{
    return NormalStep(speed, 20.0, 50.0, Direction::UpLeft, 2.0, kMetric);
}

} // namespace

class TestProgramModels : public QObject {
    Q_OBJECT

private slots:
    void defaults();
    void peakConvertsAndConvertsBack();
    void conversionClampsNegativesAndSkipsSameSystem();
    void cycleConvertsOnlyItsDimensionedFields();
    void stepProgramsConvertOnlyTheirReferencePosition();
    void normalStepConversion();
    // QtTest pairs this slot with the test by the _data suffix alone: it runs first, then the test
    // runs once per row. Renaming one without the other breaks the pairing.
    void advancedStepConversion_data();
    void advancedStepConversion();
    void stepListGrowsAndNeverShrinks();
    void setParamsAndSetCommonGrowTheList();
    void setStepRules();
    void advancedStepFactoriesAndEquality();
    void programEqualityLooksAtEveryField();
    void stepRecord();
};

void TestProgramModels::defaults()
{
    const PeakApp peak;
    QVERIFY(peak.id().isEmpty());
    QCOMPARE(peak.unitSystem(), kMetric);
    QCOMPARE(peak.referencePosition(), 0.0);
    QCOMPARE(peak.speed(), 10.0);
    QCOMPARE(peak.direction(), Direction::DownRight);
    QVERIFY(!peak.autoReturn());

    const CycleApp cycle;
    QCOMPARE(cycle.mode(), CycleAppMode::CycleCount);
    QCOMPARE(cycle.cycleCount(), 1u);
    QCOMPARE(cycle.direction(), Direction::DownRight);

    const StepApp step;
    QCOMPARE(step.stepCount(), 1u);
    QCOMPARE(step.cycleCount(), 1u);
    // A new step program already holds one readable step. The tests further down compare against
    // NormalStep() for steps that were not set or cannot be read, so these defaults matter beyond
    // this test.
    QCOMPARE(step.step(0), NormalStep(10.0, 1.0, 0.0, Direction::DownRight, 0.0, kMetric));

    const AdvancedApp advanced;
    QCOMPARE(advanced.stepCount(), 1u);
    const AdvancedStep first = advanced.step(0);
    QCOMPARE(first.stopCondition(), StopCondition::Travel);
    QCOMPARE(first.action(), Action::MoveDownRight);
    QCOMPARE(first.conditionValue(), 1.0);
    QCOMPARE(first.speed(), 300.0);
    QCOMPARE(first.unitSystem(), kMetric);
    // A constant-force reader must never see an undefined force or tolerance.
    QCOMPARE(first.force(), 0.0);
    QCOMPARE(first.tolerance(), 0.0);
    // A move has no use for force or tolerance, yet both must read as 0.0 here. Against 0.0 the
    // comparison has no margin, so a leftover value, however small, fails.
    const AdvancedStep move = AdvancedStep::makeMove(kMetric, Direction::UpLeft, 5.0, StopCondition::Time, 3.0);
    QCOMPARE(move.force(), 0.0);
    QCOMPARE(move.tolerance(), 0.0);
}

void TestProgramModels::peakConvertsAndConvertsBack()
{
    PeakApp peak;
    // The inputs give round results: 254 / 25.4 = 10 and 50.8 / 25.4 = 2, while 100 / 4.44822 =
    // 22.4809 for the load. The speed of 10 stays under the stand's 11.8, so nothing is cut off
    // and the way back can restore 254.
    peak.setSpeed(254.0);
    peak.setDistance(50.8);
    peak.setLoadStop(100.0);
    peak.setDirection(Direction::UpLeft);
    peak.setAutoReturn(true);

    peak.convertUnitSystem(kImperial, kSmallStand);
    QCOMPARE(peak.unitSystem(), kImperial);
    QCOMPARE(peak.speed(), 10.0);
    QCOMPARE(peak.distance(), 2.0);
    QCOMPARE(peak.loadStop(), 22.48090247334889);
    QCOMPARE(peak.direction(), Direction::UpLeft);
    QVERIFY(peak.autoReturn());

    peak.convertUnitSystem(kMetric, kSmallStand);
    QCOMPARE(peak.unitSystem(), kMetric);
    QCOMPARE(peak.speed(), 254.0);
    QCOMPARE(peak.distance(), 50.8);
    // The expected value is the imperial figure times the same factor, which follows the way the
    // model gets there and lands on 100 within the comparison's margin.
    QCOMPARE(peak.loadStop(), 22.48090247334889 * 4.44822);
}

void TestProgramModels::conversionClampsNegativesAndSkipsSameSystem()
{
    PeakApp peak;
    // Both values are out of bounds on purpose of the next two steps: a conversion to the current
    // system must return before any clamping, so -5 and 1000 survive it untouched.
    peak.setReferencePosition(-5.0);
    peak.setSpeed(1000.0);
    peak.convertUnitSystem(kMetric, kSmallStand);
    QCOMPARE(peak.referencePosition(), -5.0);
    QCOMPARE(peak.speed(), 1000.0);

    // A real conversion clamps at both ends. The negative position becomes 0, and 1000 / 25.4 =
    // 39.37 is cut to 11.8. The original values are lost, so converting back could not restore
    // them.
    peak.convertUnitSystem(kImperial, kSmallStand);
    QCOMPARE(peak.referencePosition(), 0.0);
    QCOMPARE(peak.speed(), 11.8);
}

void TestProgramModels::cycleConvertsOnlyItsDimensionedFields()
{
    CycleParams params;
    // The values below are taken as imperial because the params carry their unit system with them.
    // Without this line the program would be metric, and the conversion to metric would do
    // nothing.
    params.unitSystem = kImperial;
    params.referencePosition = 1.0;
    params.speedUp = 2.0;
    params.speedDown = 4.0;
    params.distance = 3.0;
    params.loadStop = 10.0;
    params.holdTimeEnd = 7;
    params.holdTimeReference = 8;
    params.mode = CycleAppMode::Time;
    params.time = 90;
    params.cycleCount = 5;
    CycleApp cycle;
    cycle.setParams(params);

    // Lengths and speeds are multiplied by 25.4 and the load by 4.44822, so 4 becomes 101.6 and 10
    // becomes 44.4822. Hold times, time and cycle count have no unit system and must come through
    // as they were.
    cycle.convertUnitSystem(kMetric, kSmallStand);
    QCOMPARE(cycle.referencePosition(), 25.4);
    QCOMPARE(cycle.speedUp(), 50.8);
    QCOMPARE(cycle.speedDown(), 101.6);
    QCOMPARE(cycle.distance(), 76.2);
    QCOMPARE(cycle.loadStop(), 44.4822);
    QCOMPARE(cycle.holdTimeEnd(), 7u);
    QCOMPARE(cycle.holdTimeReference(), 8u);
    QCOMPARE(cycle.time(), 90u);
    QCOMPARE(cycle.cycleCount(), 5u);
}

void TestProgramModels::stepProgramsConvertOnlyTheirReferencePosition()
{
    StepApp step;
    step.setReferencePosition(2.0 * 25.4);
    step.setStep(0, normalStep(100.0));
    // The program becomes imperial while its stored step stays metric. Whoever converts a step
    // program has to convert the steps separately, or the two disagree.
    step.convertUnitSystem(kImperial, kSmallStand);
    QCOMPARE(step.referencePosition(), 2.0);
    QCOMPARE(step.step(0), normalStep(100.0)); // steps are converted by their editor

    AdvancedApp advanced;
    advanced.setReferencePosition(25.4);
    advanced.convertUnitSystem(kImperial, kSmallStand);
    QCOMPARE(advanced.referencePosition(), 1.0);
    // A converted step would show 11.8 here, so 300.0 proves that the step was left alone.
    QCOMPARE(advanced.step(0).speed(), 300.0);
}

void TestProgramModels::normalStepConversion()
{
    NormalStep step(254.0, 400.0, 100.0, Direction::UpLeft, 2.5, kMetric);
    step.convertUnitSystem(kImperial, kSmallStand);
    QCOMPARE(step.unitSystem(), kImperial);
    QCOMPARE(step.speed(), 10.0);
    // 400 mm is 15.7 in: limited by the travel, not by the speed bound.
    QCOMPARE(step.distance(), 11.8);
    QCOMPARE(step.loadStop(), 22.48090247334889);
    QCOMPARE(step.holdTime(), 2.5);
    QCOMPARE(step.direction(), Direction::UpLeft);

    // The step is imperial by now, so a second conversion to imperial must change nothing. If it
    // divided again, a speed of 10 would drop to 0.39.
    const NormalStep before = step;
    step.convertUnitSystem(kImperial, kSmallStand);
    QCOMPARE(step, before);
}

void TestProgramModels::advancedStepConversion_data()
{
    // The value, force and speed columns hold what is expected after conversion; the step column
    // holds the metric input. For a move, the stop condition decides whether the value is treated
    // as a length, a force or neither.
    QTest::addColumn<AdvancedStep>("step");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("force");
    QTest::addColumn<double>("speed");

    // Metric to imperial; speeds of 25.4 mm/min become 1 in/min.
    const auto move = [](StopCondition condition, double value) {
        return AdvancedStep::makeMove(kMetric, Direction::DownRight, 25.4, condition, value);
    };
    QTest::newRow("time condition keeps its value") << move(StopCondition::Time, 50.0) << 50.0 << 0.0 << 1.0;
    QTest::newRow("travel converts as length") << move(StopCondition::Travel, 50.8) << 2.0 << 0.0 << 1.0;
    QTest::newRow("position converts as length") << move(StopCondition::Position, 25.4) << 1.0 << 0.0 << 1.0;
    QTest::newRow("force greater converts as force")
        << move(StopCondition::ForceGreater, 100.0) << 22.48090247334889 << 0.0 << 1.0;
    QTest::newRow("force smaller converts as force")
        << move(StopCondition::ForceSmaller, 100.0) << 22.48090247334889 << 0.0 << 1.0;
    // The 7.0 is passed in although the condition does not use it. It must stay 7.0, which shows
    // that neither factor is applied.
    QTest::newRow("sample break has no value") << move(StopCondition::SampleBreak, 7.0) << 7.0 << 0.0 << 1.0;
    QTest::newRow("const force condition converts as force")
        << move(StopCondition::ConstForce, 100.0) << 22.48090247334889 << 0.0 << 1.0;
    // A hold reports Travel as its stop condition, so the action has to be looked at before the
    // condition. Going by the condition alone would treat 30 seconds' worth of value as a length
    // and give 1.18.
    QTest::newRow("hold keeps its time") << AdvancedStep::makeHold(kMetric, 30.0) << 30.0 << 0.0 << 0.0;
    // The condition value is the time here and stays 30, although the stop condition reads Travel.
    // The force is divided by 4.44822, and the default speed of 300 is cut from 11.811 to 11.8.
    QTest::newRow("const force converts force, not time or tolerance")
        << AdvancedStep::makeConstForce(kMetric, 30.0, 100.0, 2.0) << 30.0 << 22.48090247334889 << 11.8;
}

void TestProgramModels::advancedStepConversion()
{
    QFETCH(AdvancedStep, step);
    QFETCH(double, value);
    QFETCH(double, force);
    QFETCH(double, speed);

    // Read before the conversion because the step is changed in place. Tolerance must not change
    // in any row, so it needs no column of its own.
    const double tolerance = step.tolerance();
    step.convertUnitSystem(kImperial, kSmallStand);
    QCOMPARE(step.unitSystem(), kImperial);
    QCOMPARE(step.conditionValue(), value);
    QCOMPARE(step.force(), force);
    QCOMPARE(step.speed(), speed);
    QCOMPARE(step.tolerance(), tolerance);
}

void TestProgramModels::stepListGrowsAndNeverShrinks()
{
    StepApp step;
    step.setStepCount(3);
    step.setStep(2, normalStep(42.0));
    // Lowering the count hides steps but does not delete them: raising it again brings the old
    // step back. StepApp::step() still reads such a step, while an index outside the stored list,
    // such as 3 or -1, gives a default step.
    step.setStepCount(1);
    QCOMPARE(step.step(2), normalStep(42.0)); // still stored beyond the count
    step.setStepCount(3);
    QCOMPARE(step.step(2), normalStep(42.0));
    QCOMPARE(step.step(3), NormalStep());
    QCOMPARE(step.step(-1), NormalStep());

    const AdvancedStep hold = AdvancedStep::makeHold(kMetric, 9.0);
    AdvancedApp advanced;
    advanced.setStepCount(3);
    advanced.setStep(2, hold);
    advanced.setStepCount(1);
    // AdvancedApp differs from StepApp here, since reading stops at the count. The step is still
    // stored, as the next two lines show by raising the count to 3 again.
    QCOMPARE(advanced.step(2), AdvancedStep()); // only steps below the count are read
    advanced.setStepCount(3);
    QCOMPARE(advanced.step(2), hold);
}

void TestProgramModels::setParamsAndSetCommonGrowTheList()
{
    StepAppParams params;
    params.id = QStringLiteral("P-1");
    params.unitSystem = kImperial;
    params.referencePosition = 3.0;
    params.stepCount = 4;
    params.cycleCount = 6;
    params.autoReturn = true;
    params.breakStop = true;

    AdvancedApp advanced;
    // Setting the params must also make room for the four steps. Index 3 is the last one allowed,
    // so storing a step there shows that the list grew along with the count.
    advanced.setParams(params);
    QCOMPARE(advanced.id(), QStringLiteral("P-1"));
    QCOMPARE(advanced.unitSystem(), kImperial);
    QCOMPARE(advanced.referencePosition(), 3.0); // stored, not converted
    QCOMPARE(advanced.stepCount(), 4u);
    QCOMPARE(advanced.cycleCount(), 6u);
    QVERIFY(advanced.autoReturn() && advanced.breakStop());
    const AdvancedStep hold = AdvancedStep::makeHold(kImperial, 1.0);
    advanced.setStep(3, hold);
    QCOMPARE(advanced.step(3), hold);

    StepApp step;
    // Copies the common head from a program of another kind, including the step count of 4 and the
    // imperial unit system. Both are needed for the setStep() below: with the metric default, the
    // imperial step would be ignored.
    step.setCommon(advanced);
    // The casts reduce both programs to their shared base, since QCOMPARE needs one type on both
    // sides. The step lists take no part in this comparison.
    QCOMPARE(static_cast<const StepAppCommon&>(step), static_cast<const StepAppCommon&>(advanced));
    const NormalStep imperialStep(1.0, 2.0, 3.0, Direction::UpLeft, 4.0, kImperial);
    step.setStep(3, imperialStep);
    QCOMPARE(step.step(3), imperialStep);
}

void TestProgramModels::setStepRules()
{
    StepApp step;
    step.setStepCount(2);
    const NormalStep imperialStep(1.0, 2.0, 3.0, Direction::UpLeft, 4.0, kImperial);
    step.setStep(1, imperialStep);
    QCOMPARE(step.step(1), NormalStep()); // other unit system: ignored
    step.setStep(2, normalStep(5.0));
    QCOMPARE(step.step(2), NormalStep()); // beyond the count: ignored
    // A negative index must be ignored without touching the list. The call after it uses the same
    // step at a valid index, in the program's own unit system, and is accepted.
    step.setStep(-1, normalStep(5.0));
    step.setStep(1, normalStep(5.0));
    QCOMPARE(step.step(1), normalStep(5.0));

    AdvancedApp advanced;
    const AdvancedStep imperialHold = AdvancedStep::makeHold(kImperial, 2.0);
    advanced.setStep(0, imperialHold);
    QCOMPARE(advanced.step(0), imperialHold); // the unit system is not checked here
    advanced.setStep(1, AdvancedStep::makeHold(kMetric, 3.0));
    QCOMPARE(advanced.step(1), AdvancedStep());
}

void TestProgramModels::advancedStepFactoriesAndEquality()
{
    const AdvancedStep up = AdvancedStep::makeMove(kMetric, Direction::UpLeft, 12.0, StopCondition::Position, 4.0);
    QCOMPARE(up.action(), Action::MoveUpLeft);
    QCOMPARE(up.speed(), 12.0);
    QCOMPARE(up.stopCondition(), StopCondition::Position);
    QCOMPARE(up.conditionValue(), 4.0);
    QCOMPARE(AdvancedStep::makeMove(kMetric, Direction::DownRight, 1, StopCondition::Time, 1).action(),
             Action::MoveDownRight);
    // An unknown direction is not refused but ends up as MoveUpLeft; of the directions tried here,
    // only DownRight gives MoveDownRight.
    QCOMPARE(AdvancedStep::makeMove(kMetric, Direction::Unknown, 1, StopCondition::Time, 1).action(),
             Action::MoveUpLeft);

    const AdvancedStep hold = AdvancedStep::makeHold(kImperial, 5.0);
    QCOMPARE(hold.action(), Action::Hold);
    // Holds and constant-force steps have no stop condition of their own and read as Travel, so
    // this getter cannot tell them from a travel move. Check action() first.
    QCOMPARE(hold.stopCondition(), StopCondition::Travel);
    QCOMPARE(hold.holdTime(), 5.0);
    QCOMPARE(hold.speed(), 0.0);
    QCOMPARE(hold.unitSystem(), kImperial);

    const AdvancedStep constForce = AdvancedStep::makeConstForce(kMetric, 8.0, 50.0, 1.5);
    QCOMPARE(constForce.action(), Action::ConstForce);
    QCOMPARE(constForce.stopCondition(), StopCondition::Travel);
    QCOMPARE(constForce.constForceTime(), 8.0);
    QCOMPARE(constForce.force(), 50.0);
    QCOMPARE(constForce.tolerance(), 1.5);
    QCOMPARE(constForce.speed(), 300.0);

    // Equality looks only at what the action uses.
    AdvancedStep otherHold = AdvancedStep::makeConstForce(kImperial, 5.0, 99.0, 9.0);
    // Both steps are imperial and last 5, so the difference has to come from the action, or from
    // fields that a hold does not use.
    QVERIFY(otherHold != hold);
    otherHold = AdvancedStep::makeHold(kImperial, 5.0);
    QCOMPARE(otherHold, hold);
    // From here on each line changes a single argument of the step it is compared with, for
    // example tolerance 1.6 against 1.5, so a failure points at the one field that equality
    // missed.
    QVERIFY(AdvancedStep::makeHold(kMetric, 5.0) != hold);
    QVERIFY(AdvancedStep::makeHold(kImperial, 6.0) != hold);
    QVERIFY(AdvancedStep::makeConstForce(kMetric, 8.0, 50.0, 1.6) != constForce);
    QVERIFY(AdvancedStep::makeConstForce(kMetric, 8.0, 51.0, 1.5) != constForce);
    QVERIFY(AdvancedStep::makeMove(kMetric, Direction::UpLeft, 12.0, StopCondition::Travel, 4.0) != up);
    QVERIFY(AdvancedStep::makeMove(kMetric, Direction::UpLeft, 12.0, StopCondition::Position, 4.5) != up);
    QVERIFY(AdvancedStep::makeMove(kMetric, Direction::DownRight, 12.0, StopCondition::Position, 4.0) != up);
}

void TestProgramModels::programEqualityLooksAtEveryField()
{
    // Each entry must set a value that differs from the default, such as speed 11 against 10, or
    // the program would stay equal. A new field needs its own entry, because nothing here notices
    // a missing one.
    const QVector<std::function<void(PeakApp&)>> peakChanges{
        [](PeakApp& m) { m.setId("x"); },       [](PeakApp& m) { m.setUnitSystem(kImperial); },
        [](PeakApp& m) { m.setReferencePosition(1); }, [](PeakApp& m) { m.setSpeed(11); },
        [](PeakApp& m) { m.setDistance(1); },   [](PeakApp& m) { m.setLoadStop(1); },
        [](PeakApp& m) { m.setDirection(Direction::UpLeft); }, [](PeakApp& m) { m.setAutoReturn(true); },
    };
    for (const auto& change : peakChanges) {
        // A fresh program for each change keeps an earlier difference from hiding that a later
        // field is not compared.
        PeakApp changed;
        change(changed);
        QVERIFY(changed != PeakApp());
    }

    const QVector<std::function<void(CycleApp&)>> cycleChanges{
        [](CycleApp& m) { m.setSpeedUp(1); },     [](CycleApp& m) { m.setSpeedDown(1); },
        [](CycleApp& m) { m.setDistance(1); },    [](CycleApp& m) { m.setLoadStop(1); },
        [](CycleApp& m) { m.setDirection(Direction::UpLeft); }, [](CycleApp& m) { m.setAutoReturn(true); },
        [](CycleApp& m) { m.setBreakStop(true); }, [](CycleApp& m) { m.setHoldTimeEnd(1); },
        [](CycleApp& m) { m.setHoldTimeReference(1); }, [](CycleApp& m) { m.setMode(CycleAppMode::Time); },
        [](CycleApp& m) { m.setTime(1); },        [](CycleApp& m) { m.setCycleCount(2); },
        [](CycleApp& m) { m.setId("x"); },
    };
    for (const auto& change : cycleChanges) {
        CycleApp changed;
        change(changed);
        QVERIFY(changed != CycleApp());
    }

    // Step programs compare the head and the steps below the count only.
    StepApp a;
    StepApp b;
    a.setStepCount(2);
    b.setStepCount(2);
    b.setStep(1, normalStep(3.0));
    QVERIFY(a != b);
    // The second steps still differ in storage, but with a count of 1 they no longer matter and
    // the programs are equal.
    b.setStepCount(1);
    a.setStepCount(1);
    QCOMPARE(a, b);
    a.setBreakStop(true);
    QVERIFY(a != b);
    // Undone first, so that the cycle count is the only difference left for the last check.
    a.setBreakStop(false);
    a.setCycleCount(3);
    QVERIFY(a != b);
}

void TestProgramModels::stepRecord()
{
    // An empty record counts as a normal step with default values, not as a record without a step.
    const StepRecord byDefault;
    QVERIFY(byDefault.isNormal());
    QCOMPARE(byDefault.normalStep(), NormalStep());

    const StepRecord normal(normalStep(2.0));
    const StepRecord advanced(AdvancedStep::makeHold(kMetric, 2.0));
    QVERIFY(normal.isNormal() && !normal.isAdvanced());
    QVERIFY(advanced.isAdvanced());
    // Asking a record for the other kind gives a default step rather than failing, so callers need
    // isNormal() or isAdvanced() to know whether the answer means anything.
    QCOMPARE(advanced.normalStep(), NormalStep());
    QCOMPARE(advanced.advancedStep(), AdvancedStep::makeHold(kMetric, 2.0));
    QVERIFY(!normal.sameKind(advanced));
    QVERIFY(normal != advanced);
    // Only the step of the record's kind counts.
    QVERIFY(StepRecord(NormalStep()) == byDefault);
    // Both records return a default normal step, so equality has to compare the kind as well as
    // the step.
    QVERIFY(StepRecord(AdvancedStep()) != byDefault);
    QVERIFY(normal != byDefault);
    QCOMPARE(StepRecord(normalStep(2.0)), normal);
}

// The macro writes a main() that needs no display. The .moc include after it is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestProgramModels)
#include "tst_programmodels.moc"
