/*
 * Checks a union that holds one model of each program kind at once and remembers which of them is
 * current. Constructing from a model or setting one makes its kind current, while the other models
 * keep their content. currentAppId follows that choice and yields the id of the current model, or
 * an empty text when no program is current. The helpers build models that differ from a default
 * one, so a mix-up shows in the comparisons.
 */
#include "app/stand/programs/AppModelUnion.h"

#include <QtTest>

using namespace Ryn;
using namespace Ryn::Stand;

namespace {

PeakApp peakNamed(const QString& id)
{
    PeakApp model;
    model.setId(id);
    model.setSpeed(42.0);
    return model;
}

CycleApp cycleNamed(const QString& id)
{
    CycleApp model;
    model.setId(id);
    model.setTime(7);
    return model;
}

// The count is raised to 2 before step 1 is filled. Step 0 keeps its default.
StepApp stepNamed(const QString& id)
{
    StepApp model;
    model.setId(id);
    model.setStepCount(2);
    model.setStep(1, NormalStep(5.0, 6.0, 7.0, Direction::UpLeft, 8.0, UnitSystem::Metric));
    return model;
}

AdvancedApp advancedNamed(const QString& id)
{
    AdvancedApp model;
    model.setId(id);
    model.setStepCount(3);
    model.setStep(1, AdvancedStep::makeHold(UnitSystem::Metric, 4.0));
    model.setStep(2, AdvancedStep::makeConstForce(UnitSystem::Metric, 5.0, 6.0, 0.5));
    return model;
}

} // namespace

class TestAppModelUnion : public QObject {
    Q_OBJECT

private slots:
    void defaultUnion();
    void constructedFromOneModel();
    void settersSelectTheirProgramAndKeepTheOthers();
    void copiesAreIndependent();
    void noIdWithoutAProgram();
};

// Even an empty union has a current program: it starts as a peak one with an empty id, and the
// four models equal default ones.
void TestAppModelUnion::defaultUnion()
{
    const AppModelUnion models;
    QCOMPARE(models.currentApp(), App::Peak);
    QVERIFY(currentAppId(models).isEmpty());
    QCOMPARE(models.peak(), PeakApp());
    QCOMPARE(models.cycle(), CycleApp());
    QCOMPARE(models.step(), StepApp());
    QCOMPARE(models.advanced(), AdvancedApp());
}

void TestAppModelUnion::constructedFromOneModel()
{
    const AppModelUnion peak(peakNamed("p"));
    QCOMPARE(peak.currentApp(), App::Peak);
    QCOMPARE(peak.peak(), peakNamed("p"));
    QCOMPARE(currentAppId(peak), QStringLiteral("p"));

    const AppModelUnion cycle(cycleNamed("c"));
    QCOMPARE(cycle.currentApp(), App::Cycle);
    QCOMPARE(cycle.cycle(), cycleNamed("c"));
    QCOMPARE(cycle.peak(), PeakApp());
    QCOMPARE(currentAppId(cycle), QStringLiteral("c"));

    const AppModelUnion step(stepNamed("s"));
    QCOMPARE(step.currentApp(), App::Step);
    QCOMPARE(step.step(), stepNamed("s"));
    QCOMPARE(currentAppId(step), QStringLiteral("s"));

    const AppModelUnion advanced(advancedNamed("a"));
    QCOMPARE(advanced.currentApp(), App::Advanced);
    QCOMPARE(advanced.advanced(), advancedNamed("a"));
    QCOMPARE(advanced.advanced().step(2), AdvancedStep::makeConstForce(UnitSystem::Metric, 5.0, 6.0, 0.5));
    // The advanced model has three steps of its own. The step model beside it must stay a default
    // one with a single step.
    QCOMPARE(advanced.step().stepCount(), 1u);
    QCOMPARE(advanced.step(), StepApp());
    QCOMPARE(currentAppId(advanced), QStringLiteral("a"));
}

// Sets the models one after another: the last one set becomes current and the earlier ones must
// still be there unchanged.
void TestAppModelUnion::settersSelectTheirProgramAndKeepTheOthers()
{
    AppModelUnion models(cycleNamed("c"));
    models.setPeak(peakNamed("p"));
    models.setAdvanced(advancedNamed("a"));
    models.setStep(stepNamed("s"));

    QCOMPARE(models.currentApp(), App::Step);
    QCOMPARE(currentAppId(models), QStringLiteral("s"));
    QCOMPARE(models.cycle(), cycleNamed("c"));
    QCOMPARE(models.peak(), peakNamed("p"));
    QCOMPARE(models.advanced(), advancedNamed("a"));

    // Setting a default model also makes its kind current. Its empty id is then reported, not the
    // "s" of the step model.
    models.setCycle(CycleApp());
    QCOMPARE(models.currentApp(), App::Cycle);
    QVERIFY(currentAppId(models).isEmpty());
    QCOMPARE(models.step(), stepNamed("s"));
}

void TestAppModelUnion::copiesAreIndependent()
{
    AppModelUnion original(advancedNamed("a"));
    const AppModelUnion copy = original;

    AdvancedApp changed = original.advanced();
    changed.setStep(1, AdvancedStep::makeHold(UnitSystem::Metric, 99.0));
    // The change goes into the original after the copy was made. If both shared their steps, the
    // copy would show the 99 s hold too.
    original.setAdvanced(changed);

    QCOMPARE(copy.advanced(), advancedNamed("a"));
    QCOMPARE(original.advanced().step(1), AdvancedStep::makeHold(UnitSystem::Metric, 99.0));
}

void TestAppModelUnion::noIdWithoutAProgram()
{
    // Readers may hand over a union that reports manual operation.
    struct Reporting : AppModelUnion {
        using AppModelUnion::AppModelUnion;
        // Overrides the current program while the peak model with id "p" stays inside. An empty id
        // for Manual and Unknown therefore comes from the reported program and not from a missing
        // model.
        App app = App::Manual;
        App currentApp() const override { return app; }
    };
    Reporting models(peakNamed("p"));
    QVERIFY(currentAppId(models).isEmpty());
    models.app = App::Unknown;
    QVERIFY(currentAppId(models).isEmpty());
    models.app = App::Peak;
    QCOMPARE(currentAppId(models), QStringLiteral("p"));
}

// No widgets are used, so the macro that creates just a core application is enough.
QTEST_GUILESS_MAIN(TestAppModelUnion)
#include "tst_appmodelunion.moc"
