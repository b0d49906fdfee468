/*
 * Tests the program editors on their own, with no stand connected. A program goes in through
 * setAppModel() and is read back through appModel(), and between the two the tests press buttons,
 * call the step list's slots or set form fields. Much of it turns on two rules: a step taken out
 * of view stays in a hidden row and can come back, and a value nobody edited comes back exactly as
 * it was given, even after a change of units. The last two tests cover the sets of editors, where
 * the program's kind decides which one is shown or filled.
 */
#include "app/stand/editors/AggregatedProfileWidget.h"
#include "app/stand/editors/CycleLayout.h"
#include "app/stand/editors/PeakLayout.h"
#include "app/stand/editors/ProfileWidget.h"
#include "app/stand/editors/ProfileWidgetsAccumulated.h"
#include "app/stand/editors/ScrollAreaStepWidget.h"
#include "app/stand/editors/StepLayoutCommon.h"
#include "app/stand/editors/StepWidget.h"
#include "app/stand/editors/StepsScrollWidget.h"
#include "app/communication/codec/LastStandInfoGetter.h"
#include "common/data/widgets/GetSetInterface.h"

#include <QMenu>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace Ryn::Stand;
using Ryn::Direction;

namespace {

// The distance equals n and so works as the step's name in the order checks. Step 3 has speed 13,
// distance 3 and hold time 3.
NormalStep numbered(int n, UnitSystem us = UnitSystem::Metric)
{
    return NormalStep(10.0 + n, n, 0.0, Direction::DownRight, n, us);
}

// A Step editor showing steps 1..count.
void fill(ProfileWidget& editor, int count)
{
    StepApp program;
    program.setStepCount(static_cast<quint32>(count));
    // Rows count from 0 and step numbers from 1, so a count of 3 gives the distances 1, 2, 3.
    for (int i = 0; i < count; ++i)
        program.setStep(i, numbered(i + 1));
    editor.setAppModel(AppModelUnion(program));
}

// Reduces a list of steps to its order, given that numbered() made each distance unique. It reads
// the normal step of each record, so it is meant for Step programs, not Advanced ones.
QList<double> distances(const QList<StepRecord>& steps)
{
    QList<double> result;
    for (const StepRecord& step : steps)
        result << step.normalStep().distance();
    return result;
}

// The members stand in the order of the button numbers 0 to 3, because buttons() fills them by
// position.
struct ButtonState
{
    bool up, down, remove, add;
};

ButtonState buttons(const StepsScrollWidget& list, int row)
{
    ScrollAreaStepWidget* r = list.row(row);
    return {r->button(0)->isEnabled(), r->button(1)->isEnabled(), r->button(2)->isEnabled(),
            r->button(3)->isEnabled()};
}

// The program the union selects, compared field by field.
bool sameProgram(const AppModelUnion& a, const AppModelUnion& b)
{
    // Programs of different kinds are never the same, and the comparison below relies on both
    // sides holding the same kind.
    if (a.currentApp() != b.currentApp())
        return false;
    switch (a.currentApp()) {
    case App::Peak: return a.peak() == b.peak();
    case App::Cycle: return a.cycle() == b.cycle();
    case App::Step: return a.step() == b.step();
    // Whatever is not Peak, Cycle or Step is compared as Advanced, so the helper is meant for the
    // four kinds that have an editor.
    default: return a.advanced() == b.advanced();
    }
}

// Gives the program expected after an edit of the id alone. The model is taken by value, so the
// caller's program keeps its own id and can still be compared.
AppModelUnion withId(AppModelUnion model, const QString& id)
{
    switch (model.currentApp()) {
    case App::Peak: { PeakApp p = model.peak(); p.setId(id); model.setPeak(p); break; }
    case App::Cycle: { CycleApp p = model.cycle(); p.setId(id); model.setCycle(p); break; }
    case App::Step: { StepApp p = model.step(); p.setId(id); model.setStep(p); break; }
    default: { AdvancedApp p = model.advanced(); p.setId(id); model.setAdvanced(p); break; }
    }
    return model;
}

UnitSystem unitsOf(const AppModelUnion& model)
{
    switch (model.currentApp()) {
    case App::Peak: return model.peak().unitSystem();
    case App::Cycle: return model.cycle().unitSystem();
    case App::Step: return model.step().unitSystem();
    default: return model.advanced().unitSystem();
    }
}

// Step and Advanced editors share one kind of head form, reached when the editor has neither a
// peak nor a cycle layout. In all of these forms field 0 is the id and field 1 the units, which
// lets one test handle every program.
Ryn::AbstractLayout* programForm(const ProfileWidget& editor)
{
    if (editor.peakLayout())
        return editor.peakLayout();
    if (editor.cycleLayout())
        return editor.cycleLayout();
    return editor.stepLayout();
}

// True only while the row's animation runs, so it has to be asked right after the change. A row
// that has no animation counts as not flashing.
bool flashing(ScrollAreaStepWidget* row)
{
    auto* animation = row->findChild<QPropertyAnimation*>();
    return animation && animation->state() == QAbstractAnimation::Running;
}

} // namespace

class TestProfileEditors : public QObject
{
    Q_OBJECT

private slots:
    void buttonsFollowTheCount_data();
    void buttonsFollowTheCount();
    void removeThenAddKeepsHiddenSteps();
    void movesSwapAndFlash();
    void movesAtTheEndsDoNothing();
    void addMenuPlacesTheNewStep_data();
    void addMenuPlacesTheNewStep();
    void unitSwitchConvertsHiddenSteps();
    void readOnlyEditorShowsNoButtons();
    void stepOfTheOtherKindIsIgnored();
    void programRoundTrip();
    void untouchedValuesStayAsTheyCame_data();
    void untouchedValuesStayAsTheyCame();
    void movedStepsKeepWhereTheirValuesCame();
    void editorSetReleasesThroughDeleteLater();
    void aggregatedWidgetIgnoresManual();
};

void TestProfileEditors::buttonsFollowTheCount_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("add");

    // A single step can be neither moved nor removed, so a program keeps at least one step.
    QTest::newRow("one step") << 1 << 0 << false << false << false << true;
    QTest::newRow("first of three") << 3 << 0 << false << true << true << true;
    QTest::newRow("last of three") << 3 << 2 << true << false << true << true;
    // Twelve is the limit: a row in the middle can still move and be removed, but nothing can be
    // added.
    QTest::newRow("twelve steps") << 12 << 5 << true << true << true << false;
}

void TestProfileEditors::buttonsFollowTheCount()
{
    QFETCH(int, count);
    QFETCH(int, row);
    ProfileWidget editor(Ryn::StandInfo{}, App::Step, true);
    fill(editor, count);
    StepsScrollWidget* list = editor.stepsWidget();
    QCOMPARE(list->stepCount(), count);
    const ButtonState state = buttons(*list, row);
    // QTEST compares with the column of that name in the current data row, so these names have to
    // match the ones in the data function.
    QTEST(state.up, "up");
    QTEST(state.down, "down");
    QTEST(state.remove, "remove");
    QTEST(state.add, "add");
}

void TestProfileEditors::removeThenAddKeepsHiddenSteps()
{
    ProfileWidget editor(Ryn::StandInfo{}, App::Step, true);
    fill(editor, 4);
    StepsScrollWidget* list = editor.stepsWidget();
    // Created after the program is filled in, so that the signals of the filling are not taken for
    // those of the removal.
    QSignalSpy changed(&editor, &ProfileWidget::changed);
    // Removing row 1 moves the later steps up: 1, 2, 3, 4 becomes 1, 3, 4. The fourth row is
    // hidden, not deleted, and still holds step 4.
    QTest::mouseClick(list->row(1)->button(ScrollAreaStepWidget::Remove), Qt::LeftButton);
    QCOMPARE(distances(list->steps()), (QList<double>{1, 3, 4}));
    QCOMPARE(editor.appModel().step().stepCount(), 3u);
    QVERIFY(!changed.isEmpty());
    QVERIFY(list->row(3)->isHidden());

    // The add brings back the hidden row with the step it kept instead of a default one, hence the
    // second 4 at the end.
    list->onAddRequested(3);
    QCOMPARE(distances(list->steps()), (QList<double>{1, 3, 4, 4}));
    QCOMPARE(editor.appModel().step().stepCount(), 4u);
    QVERIFY(flashing(list->row(3)));
}

void TestProfileEditors::movesSwapAndFlash()
{
    ProfileWidget editor(Ryn::StandInfo{}, App::Step, true);
    fill(editor, 3);
    StepsScrollWidget* list = editor.stepsWidget();
    QSignalSpy changed(&editor, &ProfileWidget::changed);
    QTest::mouseClick(list->row(1)->button(ScrollAreaStepWidget::Up), Qt::LeftButton);
    QCOMPARE(distances(list->steps()), (QList<double>{2, 1, 3}));
    QVERIFY(flashing(list->row(0)));
    QVERIFY(flashing(list->row(1)));
    // Down on row 1 exchanges it with row 2, so 2, 1, 3 becomes 2, 3, 1.
    QTest::mouseClick(list->row(1)->button(ScrollAreaStepWidget::Down), Qt::LeftButton);
    QCOMPARE(distances(list->steps()), (QList<double>{2, 3, 1}));
    // Two moves give four signals in all, so a listener must not take one signal for one move.
    QCOMPARE(changed.count(), 4);
}

void TestProfileEditors::movesAtTheEndsDoNothing()
{
    ProfileWidget editor(Ryn::StandInfo{}, App::Step, true);
    fill(editor, 3);
    StepsScrollWidget* list = editor.stepsWidget();
    QSignalSpy changed(&editor, &ProfileWidget::changed);
    // The slots are called directly because these buttons are disabled at the ends of the list,
    // where a click would never reach them.
    list->onMoveUpRequested(0);
    list->onMoveDownRequested(2);
    QCOMPARE(distances(list->steps()), (QList<double>{1, 2, 3}));
    QCOMPARE(changed.count(), 0);
}

void TestProfileEditors::addMenuPlacesTheNewStep_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<double>>("expected");
    // The new step is a default one (distance 1 mm) from a fresh row.
    QTest::newRow("Add above step 2") << 0 << QList<double>{1, 1, 2, 3};
    QTest::newRow("Add below step 2") << 1 << QList<double>{1, 2, 1, 3};
}

void TestProfileEditors::addMenuPlacesTheNewStep()
{
    QFETCH(int, entry);
    QFETCH(QList<double>, expected);
    ProfileWidget editor(Ryn::StandInfo{}, App::Step, true);
    fill(editor, 3);
    StepsScrollWidget* list = editor.stepsWidget();
    // Made without a parent, so the test owns the menu and the smart pointer deletes it.
    std::unique_ptr<QMenu> menu(list->row(1)->createAddMenu(nullptr));
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0)->text(), QStringLiteral("Add above"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Add below"));
    // Triggering the action does what a click on the entry would do, without opening the menu. The
    // first entry puts the new step at row 1 and the second at row 2, since the menu belongs to
    // row 1.
    actions.at(entry)->trigger();
    QCOMPARE(distances(list->steps()), expected);
}

void TestProfileEditors::unitSwitchConvertsHiddenSteps()
{
    ProfileWidget editor(Ryn::StandInfo{}, App::Step, true);
    StepApp program;
    program.setStepCount(2);
    // The numbers are chosen to give whole inches: 25.4 mm is 1 in, 50.8 mm is 2 in and a speed of
    // 127 is 5. That allows an exact comparison of the results.
    program.setStep(0, NormalStep(254.0, 25.4, 0.0, Direction::DownRight, 0.0, UnitSystem::Metric));
    program.setStep(1, NormalStep(127.0, 50.8, 0.0, Direction::DownRight, 0.0, UnitSystem::Metric));
    editor.setAppModel(AppModelUnion(program));
    editor.stepLayout()->field(4)->setValue(1); // one step shown, one hidden
    QSignalSpy changed(&editor, &ProfileWidget::changed);
    editor.stepLayout()->field(1)->setValue("I");
    // allSteps() includes the hidden rows, while steps() stops at the count. The second step is
    // out of view here and must be converted all the same, or it would come back later with metric
    // numbers in an imperial program.
    const QList<StepRecord> all = editor.stepsWidget()->allSteps();
    QCOMPARE(all.at(0).normalStep().unitSystem(), UnitSystem::Imperial);
    QCOMPARE(all.at(0).normalStep().distance(), 1.0);
    QCOMPARE(all.at(1).normalStep().unitSystem(), UnitSystem::Imperial);
    QCOMPARE(all.at(1).normalStep().distance(), 2.0);
    QCOMPARE(all.at(1).normalStep().speed(), 5.0);
    QVERIFY(!changed.isEmpty());
    // A step added now starts in the program's system.
    editor.stepsWidget()->onAddRequested(1);
    // The add brings the count from one to two and this raises it to three, one more than the
    // program came with. That third step was never given any units, so it has to take them from
    // the editor.
    editor.stepsWidget()->setStepCount(3);
    QCOMPARE(editor.stepsWidget()->allSteps().at(2).normalStep().unitSystem(), UnitSystem::Imperial);
}

void TestProfileEditors::readOnlyEditorShowsNoButtons()
{
    ProfileWidget editor(Ryn::StandInfo{}, App::Advanced, false);
    // Without this the visibility checks would pass for any row, since a child of a window that is
    // not shown is never visible.
    editor.show();
    ScrollAreaStepWidget* row = editor.stepsWidget()->row(0);
    for (int b = 0; b < 4; ++b)
        QVERIFY(!row->button(b)->isVisible());
    QVERIFY(!editor.stepLayout()->fieldWidget(0)->isEnabled());
    // Both the head form and the form inside the step have to be locked; checking one says nothing
    // about the other.
    QVERIFY(!row->stepWidget()->findChild<Ryn::AbstractLayout*>()->fieldWidget(0)->isEnabled());
}

void TestProfileEditors::stepOfTheOtherKindIsIgnored()
{
    StepWidget normal(Ryn::StandInfo{}, false, true);
    const StepRecord before = normal.step();
    // A record of the other kind is dropped as a whole. It is neither converted nor used to clear
    // the step, so the widget still returns what it held before.
    normal.setStep(StepRecord(AdvancedStep::makeHold(UnitSystem::Metric, 5.0)));
    QCOMPARE(normal.step(), before);
}

void TestProfileEditors::programRoundTrip()
{
    ProfileWidget editor(Ryn::StandInfo{}, App::Advanced, true);
    AdvancedApp program;
    program.setId(QStringLiteral("Ramp"));
    program.setStepCount(3);
    // One move, one hold and one constant force step, so that each of these shapes passes through
    // its form and back.
    program.setStep(0, AdvancedStep::makeMove(UnitSystem::Metric, Direction::UpLeft, 100.0,
                                              Ryn::StopCondition::Travel, 20.0));
    program.setStep(1, AdvancedStep::makeHold(UnitSystem::Metric, 5.0));
    program.setStep(2, AdvancedStep::makeConstForce(UnitSystem::Metric, 10.0, 50.0, 1.5));
    editor.setAppModel(AppModelUnion(program));
    const AppModelUnion back = editor.appModel();
    QCOMPARE(back.currentApp(), App::Advanced);
    QVERIFY(back.advanced() == program);
    // A union of another program changes nothing.
    editor.setAppModel(AppModelUnion(PeakApp()));
    QVERIFY(editor.appModel().advanced() == program);
}

void TestProfileEditors::untouchedValuesStayAsTheyCame_data()
{
    QTest::addColumn<AppModelUnion>("program");
    constexpr auto metric = UnitSystem::Metric;
    constexpr auto imperial = UnitSystem::Imperial;

    // Values finer than the fields show, beyond their ranges, or that do not
    // survive a conversion there and back unless taken from where they came.
    PeakApp peak;
    peak.setParams({{"P", imperial, 0.5}, 11.81, 3.1415, 22.4809, Direction::UpLeft, true});
    QTest::newRow("peak, imperial, speed above the field") << AppModelUnion(peak);

    CycleApp cycle;
    cycle.setParams({{"C", metric, 0.005}, 200.0, 10.5, 10.0, 300.0, Direction::DownRight, false,
                     true, 3, 4, Ryn::CycleAppMode::Time, 400000, 0});
    QTest::newRow("cycle, metric, counts beyond the fields") << AppModelUnion(cycle);

    StepApp step;
    step.setParams({{"S", metric, 12.345}, 2, 3, false, false});
    step.setStep(0, NormalStep(200.5, 10.005, 300.0, Direction::DownRight, 2.5, metric));
    step.setStep(1, NormalStep(10.0, 0.004, 0.001, Direction::UpLeft, 0.25, metric));
    QTest::newRow("step, metric, half-second hold") << AppModelUnion(step);

    // Both rounds use the same plain numbers; they are not converted from one system to the other.
    // The imperial row therefore tests different quantities from the metric one.
    for (const UnitSystem units : {metric, imperial}) {
        AdvancedApp advanced;
        advanced.setParams({{"A", units, 0.0}, 6, 1, true, false});
        advanced.setStep(0, AdvancedStep::makeMove(units, Direction::DownRight, 123.45,
                                                   Ryn::StopCondition::Travel, 10.005));
        advanced.setStep(1, AdvancedStep::makeHold(units, 2.5));
        // The arguments are hold time 1.5, force 300 and tolerance 5, an order that differs from
        // the one the stand uses on the wire.
        advanced.setStep(2, AdvancedStep::makeConstForce(units, 1.5, 300.0, 5.0));
        advanced.setStep(3, AdvancedStep::makeMove(units, Direction::UpLeft, 250.0,
                                                   Ryn::StopCondition::ForceGreater, 123.456));
        advanced.setStep(4, AdvancedStep::makeMove(units, Direction::UpLeft, 55.5,
                                                   Ryn::StopCondition::SampleBreak, 0.0));
        // A condition the form offers no item for, as a stand may hold it.
        advanced.setStep(5, AdvancedStep::makeMove(units, Direction::DownRight, 12.25,
                                                   Ryn::StopCondition::ConstForce, 40.5));
        QTest::newRow(units == metric ? "advanced, metric, 5 % tolerance"
                                      : "advanced, imperial, 5 % tolerance")
            << AppModelUnion(advanced);
    }
}

void TestProfileEditors::untouchedValuesStayAsTheyCame()
{
    QFETCH(AppModelUnion, program);
    ProfileWidget editor(Ryn::StandInfo{}, program.currentApp(), true);
    editor.setAppModel(program);
    // Already fails if the editor reads its program back from the fields, as these hold values
    // finer or larger than a field can show.
    QVERIFY(sameProgram(editor.appModel(), program));

    // To the other unit system and back.
    Ryn::AbstractLayout* form = programForm(editor);
    const bool metric = unitsOf(program) == UnitSystem::Metric;
    form->field(1)->setValue(metric ? "I" : "M");
    // Makes sure the switch took effect. Otherwise the next comparison would pass simply because
    // nothing had changed.
    QVERIFY(!sameProgram(editor.appModel(), program));
    form->field(1)->setValue(metric ? "M" : "I");
    // Exact equality needs the original values, not a second conversion. 10.005 mm is about 0.3939
    // in; rounded to 0.394 in it would come back as 10.0076 mm.
    QVERIFY(sameProgram(editor.appModel(), program));

    // An edit writes the field edited and nothing else.
    form->field(0)->setValue(QStringLiteral("Edited"));
    // The id is edited after the trip through the other units, so every other value still has to
    // be the one first given, even though the form has been written to since.
    QVERIFY(sameProgram(editor.appModel(), withId(program, QStringLiteral("Edited"))));
}

void TestProfileEditors::movedStepsKeepWhereTheirValuesCame()
{
    // Values that a conversion to inches and back alone does not give exactly.
    const NormalStep first(10.0, 10.005, 12.25, Direction::DownRight, 0.5, UnitSystem::Metric);
    const NormalStep second(123.45, 0.5, 55.5, Direction::UpLeft, 2.5, UnitSystem::Metric);
    const NormalStep third(20.0, 1.0, 0.0, Direction::DownRight, 0.0, UnitSystem::Metric);
    ProfileWidget editor(Ryn::StandInfo{}, App::Step, true);
    StepApp program;
    program.setStepCount(3);
    program.setStep(0, first);
    program.setStep(1, second);
    program.setStep(2, third);
    editor.setAppModel(AppModelUnion(program));

    // The steps are rearranged while the editor shows inches, so their metric origins have to
    // travel with them until the switch back.
    editor.stepLayout()->field(1)->setValue("I");
    StepsScrollWidget* list = editor.stepsWidget();
    list->onMoveUpRequested(1);  // second, first, third
    list->onRemoveRequested(2);  // second, first; third kept in the hidden row
    list->onAddRequested(0);     // third, second, first
    editor.stepLayout()->field(1)->setValue("M");

    // Each step has to return with its own metric values. If the origin stayed with the row, row 0
    // would give first's numbers although it now holds third, which also spent a while in the
    // hidden row.
    const QList<StepRecord> steps = list->steps();
    QCOMPARE(steps.size(), 3);
    QCOMPARE(steps.at(0).normalStep(), third);
    QCOMPARE(steps.at(1).normalStep(), second);
    QCOMPARE(steps.at(2).normalStep(), first);
}

void TestProfileEditors::editorSetReleasesThroughDeleteLater()
{
    ProfileWidgetsAccumulated set;
    // Until create() is called there is no editor, so callers have to expect null.
    QVERIFY(!set.widget(App::Peak));
    set.create(Ryn::StandInfo{}, true);
    QPointer<ProfileWidget> first = set.widget(App::Cycle);
    QVERIFY(first);
    QVERIFY(!set.widget(App::Unknown));
    QVERIFY(!set.widget(App::Manual));
    set.show(App::Cycle);
    QVERIFY(set.widget(App::Cycle)->isVisible());
    // Manual has no editor of its own, and asking for it hides the one in view.
    set.show(App::Manual);
    QVERIFY(!set.widget(App::Cycle)->isVisible());

    set.create(Ryn::StandInfo{}, true);
    QVERIFY(first);                 // not yet: released through the event loop
    // The old editor is still alive at this point, so the new one cannot happen to have the same
    // address and the comparison means something.
    QVERIFY(set.widget(App::Cycle) != first.data());
    // Waiting here runs the event loop, which carries out the deferred deletion and clears the
    // QPointer.
    QTRY_VERIFY(!first);
    set.deleteAll();
    // deleteAll() also leaves the deletion to the event loop. Sending the deferred deletes by hand
    // finishes them before the test returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestProfileEditors::aggregatedWidgetIgnoresManual()
{
    Ryn::LastStandInfoGetter standInfo;
    AggregatedProfileWidget panel(standInfo, false);
    panel.show();
    panel.showApp(App::Cycle);
    QVERIFY(panel.widget(App::Cycle)->isVisible());
    // Unlike show() on the plain set of editors, the panel ignores Manual and leaves the cycle
    // editor in view.
    panel.showApp(App::Manual);
    QVERIFY(panel.widget(App::Cycle)->isVisible());

    CycleApp cycle;
    cycle.setCycleCount(9);
    // The panel picks the editor by the kind of program in the union, so no editor has to be named
    // here.
    panel.setAppModel(AppModelUnion(cycle));
    QCOMPARE(panel.widget(App::Cycle)->appModel().cycle().cycleCount(), 9u);
    QSignalSpy hid(&panel, &AggregatedProfileWidget::widgetHid);
    // Hiding a widget that is already hidden causes no hide event, so the panel has to be visible
    // up to this point for the signal to be expected.
    panel.hide();
    QCOMPARE(hid.count(), 1);
}

QTEST_MAIN(TestProfileEditors)
#include "tst_profileeditors.moc"
