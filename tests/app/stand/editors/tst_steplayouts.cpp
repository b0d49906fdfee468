/*
 * Drives the advanced and normal step editors as a page and a user would, and checks the rows they
 * show, the step they give back and when they signal a change. A step enters through setStep, is
 * edited through combo boxes, fields or key presses, and leaves through step, which must return
 * values the fields cannot show exactly until the user edits them. The rows depend on the chosen
 * action and stop condition, so a row number has meaning just for the layout in force at that
 * moment. Signal spies are attached after construction, which keeps set-up out of the counts.
 */
#include "app/stand/editors/AdvancedStepLayout.h"
#include "app/stand/editors/NormalStepLayout.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLabel.h"
#include "common/shell/translation/UiLocale.h"
#include "tests/support/InstalledLanguage.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

using namespace Ryn::Stand;
using Ryn::Action;
using Ryn::StopCondition;

namespace {

// Reads the label texts from top to bottom, so that one comparison checks the number of rows,
// their wording and their order.
QStringList labels(const Ryn::AbstractLayout& form)
{
    QStringList result;
    for (int i = 0; i < form.rowCount(); ++i)
        result << form.rowLabelText(i);
    return result;
}

// The cast gives null when the row holds another kind of widget. The tests use the result
// unchecked, so the row must be a combo box in the layout of that moment.
QComboBox* combo(const Ryn::AbstractLayout& form, int row)
{
    return qobject_cast<QComboBox*>(form.fieldWidget(row));
}

// Casts to the common base of Qt's whole-number and decimal spin boxes, so callers need not know
// which of them a row uses. A row with another widget gives null.
QAbstractSpinBox* spinBox(const Ryn::AbstractLayout& form, int row)
{
    return qobject_cast<QAbstractSpinBox*>(form.fieldWidget(row));
}

} // namespace

// QtTest runs each private slot as a test and first calls the slot of the same name with "_data"
// added, if there is one, to fill its table. The two names must therefore stay in step.
class TestStepLayouts : public QObject
{
    Q_OBJECT

private slots:
    void advancedStates_data();
    void advancedStates();
    void advancedStepRoundTrip_data();
    void advancedStepRoundTrip();
    void constForceConditionSelectsNoItem();
    void editsKeepTheValuesNotEdited();
    void fieldsShowTheValuesTheStepHolds_data();
    void fieldsShowTheValuesTheStepHolds();
    void keptValueGoesWithTheUsersEdit_data();
    void keptValueGoesWithTheUsersEdit();
    void keptValueInTheProgramsLanguage();
    void normalStepAnnouncesOnlyChanges();
    void normalStepWithoutDirectionKeepsItsStep();
    void normalStepUnits();
};

// Each row lists the combo box choices made one after another and the state expected after the
// last one. Items are numbered by their place in the box, which differs from the enum values:
// condition items 0 to 5 give stop conditions 3, 4, 2, 1, 0 and 5.
void TestStepLayouts::advancedStates_data()
{
    QTest::addColumn<QStringList>("choices"); // "kind:<index>" or "condition:<index>"
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("valueUnit");   // unit of the last row, metric
    QTest::addColumn<int>("directionEnabled"); // -1: no direction row
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("stopCondition");   // -1: not a move
    QTest::addColumn<double>("value");

    // Rows that come back start with their fields' first values (a new
    // direction field shows "Up").
    const QStringList move{"Action:", "Speed:", "Condition:", "Direction:"};
    // No choice is made here, so this pins the state straight after construction: a move by travel
    // with a distance of 1.0. Rows that come back later show 0.0 instead.
    QTest::newRow("move, built with its step") << QStringList{} << move + QStringList{"Distance:"}
                                               << "mm" << 1 << 1 << 1 << 1.0;
    // Action items 0, 1 and 2 give actions 1, 2 and 3. A hold has neither a direction row nor a
    // stop condition, hence the two -1 entries.
    QTest::newRow("hold") << QStringList{"kind:1"} << QStringList{"Action:", "Time:"} << "s" << -1
                          << 2 << -1 << 0.0;
    QTest::newRow("const force") << QStringList{"kind:2"}
                                 << QStringList{"Action:", "Duration:", "Force:", "Tolerance:"}
                                 << "%" << -1 << 3 << -1 << 0.0;
    // Going through the hold drops the move's rows. On return the condition box stands at its
    // first item, force greater (3), and not at the travel condition the form was built with.
    QTest::newRow("hold, then move again") << QStringList{"kind:1", "kind:0"}
                                           << move + QStringList{"Force:"} << "N" << 1 << 0 << 3
                                           << 0.0;
    // A sample break needs no value, so the row after the direction disappears. The empty unit
    // skips the unit check, and the step must report a condition value of 0.0.
    QTest::newRow("sample break") << QStringList{"condition:5"} << move << "" << 1 << 1 << 5 << 0.0;
    QTest::newRow("sample break, then travel") << QStringList{"condition:5", "condition:3"}
                                               << move + QStringList{"Distance:"} << "mm" << 1 << 1
                                               << 1 << 0.0;
    // A move to a position has its direction row shown but disabled. The next row then checks that
    // another condition enables it again.
    QTest::newRow("position") << QStringList{"condition:2"} << move + QStringList{"Position:"}
                              << "mm" << 0 << 1 << 2 << 0.0;
    QTest::newRow("position, then time") << QStringList{"condition:2", "condition:4"}
                                         << move + QStringList{"Duration:"} << "s" << 1 << 1 << 0
                                         << 0.0;
    QTest::newRow("force smaller") << QStringList{"condition:1"} << move + QStringList{"Force:"}
                                   << "N" << 1 << 1 << 4 << 0.0;
}

// Applies the choices in order and compares the form's rows, last unit, direction state and
// resulting step with the table.
void TestStepLayouts::advancedStates()
{
    QFETCH(QStringList, choices);
    QFETCH(QStringList, rows);
    QFETCH(QString, valueUnit);
    QFETCH(int, directionEnabled);
    QFETCH(int, action);
    QFETCH(int, stopCondition);
    QFETCH(double, value);

    AdvancedStepLayout form(Ryn::StandInfo{});
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    for (const QString& choice : choices) {
        const int index = choice.section(':', 1).toInt();
        // "kind:1" picks item 1 of the action box in row 0, "condition:5" item 5 of the condition
        // box in row 2. The box is looked up for each choice because an earlier one may have
        // changed the rows.
        combo(form, choice.startsWith("kind") ? 0 : 2)->setCurrentIndex(index);
    }
    QCOMPARE(labels(form), rows);
    if (!valueUnit.isEmpty())
        QCOMPARE(form.unitLabel(form.rowCount() - 1)->text(), valueUnit);
    if (directionEnabled >= 0)
        QCOMPARE(form.fieldWidget(3)->isEnabled(), directionEnabled == 1);
    const AdvancedStep step = form.step();
    QCOMPARE(static_cast<int>(step.action()), action);
    if (stopCondition >= 0) {
        QCOMPARE(static_cast<int>(step.stopCondition()), stopCondition);
        QCOMPARE(step.conditionValue(), value);
    }
    // Checks that any choice signals at least once and that a form left alone stays silent. The
    // exact number of signals is left open.
    QCOMPARE(data.isEmpty(), choices.isEmpty());
}

void TestStepLayouts::advancedStepRoundTrip_data()
{
    QTest::addColumn<AdvancedStep>("step");

    QTest::newRow("move up to a position, imperial")
        << AdvancedStep::makeMove(UnitSystem::Imperial, Ryn::Direction::UpLeft, 2.5,
                                  StopCondition::Position, 4.125);
    QTest::newRow("move down until force smaller")
        << AdvancedStep::makeMove(UnitSystem::Metric, Ryn::Direction::DownRight, 120.0,
                                  StopCondition::ForceSmaller, 35.5);
    QTest::newRow("move until sample break")
        << AdvancedStep::makeMove(UnitSystem::Metric, Ryn::Direction::DownRight, 50.0,
                                  StopCondition::SampleBreak, 0.0);
    QTest::newRow("hold") << AdvancedStep::makeHold(UnitSystem::Metric, 12.0);
    // The numbers are duration, force and tolerance, in the order of the form's rows.
    QTest::newRow("const force") << AdvancedStep::makeConstForce(UnitSystem::Imperial, 30.0, 20.5, 1.25);
}

void TestStepLayouts::advancedStepRoundTrip()
{
    QFETCH(AdvancedStep, step);
    AdvancedStepLayout form(Ryn::StandInfo{});
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    form.setStep(step);
    QCOMPARE(form.step(), step);
    QCOMPARE(data.count(), 1);
    // Setting an equal step again must not signal, so the count stays at 1. A listener that writes
    // the step back would otherwise set off a further change.
    form.setStep(step);
    QCOMPARE(data.count(), 1);
}

// A move can carry the constant-force stop condition, but the box has no item for it. The
// selection must then be empty, as any selected item would show a condition the step does not
// have.
void TestStepLayouts::constForceConditionSelectsNoItem()
{
    AdvancedStepLayout form(Ryn::StandInfo{});
    form.setStep(AdvancedStep::makeMove(UnitSystem::Metric, Ryn::Direction::DownRight, 50.0,
                                        StopCondition::ConstForce, 3.0));
    QCOMPARE(combo(form, 2)->currentIndex(), -1);
}

void TestStepLayouts::editsKeepTheValuesNotEdited()
{
    // Finer than the fields show: a 0-decimal speed, a 2-decimal distance.
    AdvancedStepLayout form(Ryn::StandInfo{});
    form.setStep(AdvancedStep::makeMove(UnitSystem::Metric, Ryn::Direction::DownRight, 123.45,
                                        StopCondition::Travel, 10.005));
    // The direction field takes its value as a text code, here "UL" for up. The speed of 123.45
    // and the distance of 10.005 must come through this edit unrounded.
    form.field(3)->setValue("UL");
    QCOMPARE(form.step(), AdvancedStep::makeMove(UnitSystem::Metric, Ryn::Direction::UpLeft, 123.45,
                                                 StopCondition::Travel, 10.005));
    // A new condition replaces the value row below it. The speed row is not part of that change,
    // so its 123.45 must survive.
    combo(form, 2)->setCurrentIndex(0); // "Force greater": a new value row
    QCOMPARE(form.step().speed(), 123.45);
    QCOMPARE(form.step().stopCondition(), StopCondition::ForceGreater);

    NormalStepLayout normal(Ryn::StandInfo{});
    normal.setStep(NormalStep(200.5, 10.005, 0.125, Ryn::Direction::DownRight, 2.5, UnitSystem::Metric));
    // Row 4 is the load stop, which is the third constructor argument of NormalStep: 0.125 becomes
    // 80.0 while the distance of 10.005 stays. Row order and argument order differ.
    normal.field(4)->setValue(80.0);
    QCOMPARE(normal.step(),
             NormalStep(200.5, 10.005, 80.0, Ryn::Direction::DownRight, 2.5, UnitSystem::Metric));
}

// Covers values a field takes as they are, values finer than its decimals and values beyond its
// range. Of these, the ones beyond the range are marked.
void TestStepLayouts::fieldsShowTheValuesTheStepHolds_data()
{
    QTest::addColumn<AdvancedStep>("step");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("marked"); // outside the range: said in the tool tip

    constexpr auto metric = UnitSystem::Metric;
    QTest::newRow("hold of 2.5 s, not 3 s") << AdvancedStep::makeHold(metric, 2.5) << 1 << "2.5" << 2.5 << false;
    QTest::newRow("whole seconds as the field writes them")
        << AdvancedStep::makeHold(metric, 12.0) << 1 << "12" << 12.0 << false;
    // The tolerance field ends at 2.5, so 5 lies outside: it is shown as "5", returned as 5.0 and
    // marked, not cut to the limit.
    QTest::newRow("tolerance of 5 %, not the field's 2.50")
        << AdvancedStep::makeConstForce(metric, 1.5, 300.0, 5.0) << 3 << "5" << 5.0 << true;
    QTest::newRow("duration of 1.5 s") << AdvancedStep::makeConstForce(metric, 1.5, 300.0, 5.0) << 1 << "1.5"
                                       << 1.5 << false;
    // 12.345 has more decimals than the field, yet it lies within the range. It is shown in full
    // and gets no tool tip.
    QTest::newRow("force with three decimals")
        << AdvancedStep::makeConstForce(metric, 2.0, 12.345, 1.0) << 2 << "12.345" << 12.345 << false;
    QTest::newRow("force above 500 N")
        << AdvancedStep::makeMove(metric, Ryn::Direction::UpLeft, 100.0, StopCondition::ForceGreater, 650.0) << 4
        << "650" << 650.0 << true;
    // The field can hold 10.5 exactly, so its own format with two decimals applies and the text is
    // "10.50".
    QTest::newRow("distance the field takes") << AdvancedStep::makeMove(metric, Ryn::Direction::UpLeft, 100.0,
                                                                        StopCondition::Travel, 10.5)
                                              << 4 << "10.50" << 10.5 << false;
}

// What the stand holds is what the page shows and what an upload sends:
// neither rounded to the field's steps nor cut to its range.
void TestStepLayouts::fieldsShowTheValuesTheStepHolds()
{
    QFETCH(AdvancedStep, step);
    QFETCH(int, row);
    QFETCH(double, value);
    QFETCH(bool, marked);

    // Both forms must show the same text, since locking the fields may not change what the step
    // holds.
    for (const bool editable : {true, false}) {
        AdvancedStepLayout form(Ryn::StandInfo{});
        if (!editable)
            form.disableFields(); // as the stand view shows it
        form.setStep(step);
        // QTEST compares with the "text" column of the current table row, which is why that column
        // is not fetched above.
        QTEST(spinBox(form, row)->text(), "text");
        QCOMPARE(form.field(row)->getValue().toDouble(), value);
        QCOMPARE(form.step(), step);
        const QString toolTip = spinBox(form, row)->toolTip();
        QCOMPARE(!toolTip.isEmpty(), marked);
        // The tool tip has to name the value itself, such as "650", and not just the permitted
        // range.
        if (marked)
            QVERIFY2(toolTip.contains(QLocale::c().toString(value)), qPrintable(toolTip));
    }
}

void TestStepLayouts::keptValueGoesWithTheUsersEdit_data()
{
    QTest::addColumn<AdvancedStep>("step");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("keys"); // "up", "down", or the text typed over the field's
    QTest::addColumn<AdvancedStep>("edited");

    constexpr auto metric = UnitSystem::Metric;
    const AdvancedStep constForce = AdvancedStep::makeConstForce(metric, 2.5, 300.0, 5.0);
    // One step down from 5 lands on 2.5, the top of the range, and not one step below it.
    QTest::newRow("down from 5 %: the largest the field takes")
        << constForce << 3 << "down" << AdvancedStep::makeConstForce(metric, 2.5, 300.0, 2.5);
    QTest::newRow("a tolerance typed") << constForce << 3 << "1.25"
                                       << AdvancedStep::makeConstForce(metric, 2.5, 300.0, 1.25);
    // 2.5 s sits in the field as 3: typing 3 changes no value of the field's.
    const AdvancedStep hold = AdvancedStep::makeHold(metric, 2.5);
    QTest::newRow("the rounded hold typed") << hold << 1 << "3" << AdvancedStep::makeHold(metric, 3.0);
    // The field itself stands at 3, from where a plain step up would give 4. Stepping has to start
    // from the kept 2.5, so the next whole second is 3.
    QTest::newRow("up from 2.5 s: 3 s") << hold << 1 << "up" << AdvancedStep::makeHold(metric, 3.0);
    QTest::newRow("down from 2.5 s: 2 s") << hold << 1 << "down" << AdvancedStep::makeHold(metric, 2.0);
}

// The user's value replaces the kept one, whatever the field held before.
void TestStepLayouts::keptValueGoesWithTheUsersEdit()
{
    QFETCH(AdvancedStep, step);
    QFETCH(int, row);
    QFETCH(QString, keys);
    QFETCH(AdvancedStep, edited);

    AdvancedStepLayout form(Ryn::StandInfo{});
    form.setStep(step);
    QAbstractSpinBox* field = spinBox(form, row);
    // Attached after setStep, so loading the step does not count as an edit.
    QSignalSpy changes(&form, &AdvancedStepLayout::dataChanged);
    if (keys == QLatin1String("up") || keys == QLatin1String("down")) {
        QTest::keyClick(field, keys == QLatin1String("up") ? Qt::Key_Up : Qt::Key_Down);
    } else {
        // Selecting the whole text first makes the typed keys replace it instead of adding to it.
        field->selectAll();
        QTest::keyClicks(field, keys);
    }
    QVERIFY(!changes.isEmpty());
    QCOMPARE(form.step(), edited);
    // Text and value must agree again after the edit. The text is parsed with the field's own
    // locale because its decimal sign depends on it.
    QCOMPARE(field->locale().toDouble(field->text()), form.field(row)->getValue().toDouble());
    // With the kept value gone, the note about a value outside the range must go too.
    QVERIFY(field->toolTip().isEmpty());
}

// Values kept beside the fields have to follow a change of language in both directions: decimal
// sign, tool tip wording, but not the numbers of the step.
void TestStepLayouts::keptValueInTheProgramsLanguage()
{
    AdvancedStepLayout form(Ryn::StandInfo{});
    form.setStep(AdvancedStep::makeConstForce(UnitSystem::Metric, 2.5, 300.0, 5.0));
    {
        // The translation lasts as long as this block. The checks after it run with the language
        // removed.
        const InstalledLanguage polish(QStringLiteral("pl"));
        QVERIFY(polish.loaded());
        Common::applyUiLocale();
        // Lets queued events reach the form before its texts are read.
        QCoreApplication::processEvents();
        QCOMPARE(spinBox(form, 1)->text(), QStringLiteral("2,5"));
        // 300 fits the field and is written in its own format with two decimals, while the kept
        // 2.5 and 5 beside it appear without padding.
        QCOMPARE(spinBox(form, 2)->text(), QStringLiteral("300,00"));
        QCOMPARE(spinBox(form, 3)->text(), QStringLiteral("5"));
        QVERIFY2(spinBox(form, 3)->toolTip().contains(QStringLiteral("(od 0 do 2,5)")),
                 qPrintable(spinBox(form, 3)->toolTip()));
    }
    Common::applyUiLocale();
    QCoreApplication::processEvents();
    QCOMPARE(spinBox(form, 1)->text(), QStringLiteral("2.5"));
    QVERIFY2(spinBox(form, 3)->toolTip().contains(QStringLiteral("(0 to 2.5)")),
             qPrintable(spinBox(form, 3)->toolTip()));
    // Two changes of language must not push the kept values through the fields' rounding.
    QCOMPARE(form.step(), AdvancedStep::makeConstForce(UnitSystem::Metric, 2.5, 300.0, 5.0));
}

void TestStepLayouts::normalStepAnnouncesOnlyChanges()
{
    NormalStepLayout form(Ryn::StandInfo{});
    QCOMPARE(labels(form),
             (QStringList{"Direction:", "Speed:", "Distance:", "HoldTime:", "LoadStop:"}));
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    form.setStep(NormalStep());
    // A new form already holds a default NormalStep, so setting one is no change.
    QCOMPARE(data.count(), 0);
    const NormalStep other(42.0, 12.5, 80.0, Ryn::Direction::UpLeft, 3.0, UnitSystem::Metric);
    form.setStep(other);
    QCOMPARE(data.count(), 1);
    QCOMPARE(form.step(), other);
    form.field(2)->setValue(20.25);
    QCOMPARE(data.count(), 2);
    QCOMPARE(form.step().distance(), 20.25);
}

void TestStepLayouts::normalStepWithoutDirectionKeepsItsStep()
{
    NormalStepLayout form(Ryn::StandInfo{});
    // Without a selected item the form has no direction and so no complete step to offer.
    combo(form, 0)->setCurrentIndex(-1);
    const NormalStep before = form.step();
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    form.field(1)->setValue(99.0);
    // The new speed of 99 must neither be announced nor show up in step(), which stays as it was
    // before the edit.
    QCOMPARE(data.count(), 0);
    QCOMPARE(form.step(), before);
}

void TestStepLayouts::normalStepUnits()
{
    NormalStepLayout form(Ryn::StandInfo{});
    QCOMPARE(form.unitLabel(2)->text(), QStringLiteral("mm"));
    QCOMPARE(form.unitLabel(3)->text(), QStringLiteral("s"));
    // Changing the unit system relabels lengths from mm to in. Times stay in seconds.
    form.setStep(NormalStep(1.0, 1.0, 1.0, Ryn::Direction::DownRight, 1.0, UnitSystem::Imperial));
    QCOMPARE(form.unitLabel(2)->text(), QStringLiteral("in"));
    QCOMPARE(form.unitLabel(3)->text(), QStringLiteral("s"));
}

// The editors are widgets and need the full QApplication this macro creates. The .moc include is
// needed because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestStepLayouts)
#include "tst_steplayouts.moc"
