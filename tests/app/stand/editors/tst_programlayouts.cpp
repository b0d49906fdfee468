/*
 * Drives the peak, cycle and common step program forms through their rows and compares the outcome
 * with the program that model() returns. A test writes a field by row number with setField, then
 * reads the model, the unit labels or the signals caught by a spy; some go the other way, handing
 * a program to setModel and reading the fields back. Row numbers are written by hand, so they hold
 * only while the label order pinned by rowsInOrder holds. Each test builds its own form, so no
 * state passes between tests.
 */
#include "app/stand/editors/CycleLayout.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "app/stand/editors/PeakLayout.h"
#include "app/stand/editors/StepLayoutCommon.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLabel.h"
#include "common/data/widgets/KivoLineEdit.h"
#include "common/data/widgets/KivoSpinBox.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Ryn::Stand;
using Ryn::StandInfo;

namespace {

// Rows of every program form: 0 id, 1 units, 2 reference position.
constexpr int kUnitsRow = 1;
constexpr int kRefPosRow = 2;

// Sets only the orientation flag. All other limits stay at the StandInfo defaults, and tests that
// expect a certain range, such as a speed maximum of 11.8 in/min, lean on those defaults.
StandInfo stand(bool vertical = true)
{
    StandInfo info;
    info.modelWithoutH = vertical ? 1 : 0;
    return info;
}

QStringList labels(const Ryn::AbstractLayout& form)
{
    QStringList result;
    for (int i = 0; i < form.rowCount(); ++i)
        result << form.rowLabelText(i);
    return result;
}

// Goes through the generic setValue, so one helper serves text, number and option rows. Option
// rows take the stored code, such as "I" or "UL", not the text on screen. The row must exist, as
// the field is used at once.
void setField(Ryn::AbstractLayout& form, int row, const QVariant& value)
{
    form.field(row)->setValue(value);
}

} // namespace

class TestProgramLayouts : public QObject
{
    Q_OBJECT

private slots:
    void rowsInOrder_data();
    void rowsInOrder();
    void unitSwitchConvertsWithoutDataChanged();
    void editsReachTheModelAtOnce();
    void shownValuesAndTheModel_data();
    void shownValuesAndTheModel();
    void cycleHoldTimesFollowTheirLabels();
    void stepCountIsAnnouncedBeforeTheModelTakesIt();
    void idHoldsFifteenCharacters();
};

void TestProgramLayouts::rowsInOrder_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QStringList>("rows");

    // These three rows lead every form, so a program's own rows start at index 3.
    const QStringList common{"ID:", "Units:", "RefPos:"};
    QTest::newRow("peak") << "peak" << true
                          << common + QStringList{"Speed:", "Distance:", "LoadStop:", "Direction:",
                                                  "AutoReturn:"};
    // Follows the two speed rows 3 and 4, so Distance is row 5, LoadStop 6, Direction 7, the hold
    // times 10 and 11, Mode 12 and Time 13. Orientation changes the speed labels but not the
    // positions.
    const QStringList cycleTail{"Distance:",    "LoadStop:",    "Direction:", "AutoReturn:",
                                "BreakStop:",   "HoldTimeRef:", "HoldTimeEnd:", "Mode:",
                                "Time:",        "Cycles:"};
    QTest::newRow("cycle, vertical") << "cycle" << true
                                     << common + QStringList{"UpSpeed:", "DownSpeed:"} + cycleTail;
    QTest::newRow("cycle, horizontal")
        << "cycle" << false << common + QStringList{"LeftSpeed:", "RightSpeed:"} + cycleTail;
    QTest::newRow("step programs") << "step" << true
                                   << common + QStringList{"Cycles:", "Steps:", "AutoReturn:",
                                                           "BreakStop:"};
}

void TestProgramLayouts::rowsInOrder()
{
    QFETCH(QString, program);
    QFETCH(bool, vertical);
    QFETCH(QStringList, rows);

    // Held by base pointer so that one comparison serves all three forms. Any program name other
    // than "peak" or "cycle" builds the step form.
    std::unique_ptr<Ryn::AbstractLayout> form;
    if (program == "peak")
        form = std::make_unique<PeakLayout>(stand(vertical));
    else if (program == "cycle")
        form = std::make_unique<CycleLayout>(stand(vertical));
    else
        form = std::make_unique<StepLayoutCommon>(stand(vertical));
    QCOMPARE(labels(*form), rows);
}

void TestProgramLayouts::unitSwitchConvertsWithoutDataChanged()
{
    PeakLayout form(stand());
    // The inputs convert to round imperial numbers: 254.0 / 25.4 = 10, 50.8 / 25.4 = 2, 444.822 /
    // 4.44822 = 100 and 25.4 / 25.4 = 1.
    PeakApp metric;
    metric.setSpeed(254.0);
    metric.setDistance(50.8);
    metric.setLoadStop(444.822);
    metric.setReferencePosition(25.4);
    form.setModel(metric);

    // The spies start after setModel, so they count only what the unit switch emits.
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    QSignalSpy units(&form, &Ryn::AbstractLayout::unitSystemChanged);
    setField(form, kUnitsRow, "I");

    // A unit switch restates the same program in other units, so it is announced by its own signal
    // and not as an edit.
    QCOMPARE(data.count(), 0);
    QCOMPARE(units.count(), 1);
    QCOMPARE(units.at(0).at(0).value<UnitSystem>(), UnitSystem::Imperial);
    const PeakApp imperial = form.model();
    QCOMPARE(imperial.unitSystem(), UnitSystem::Imperial);
    QCOMPARE(imperial.speed(), 10.0);
    QCOMPARE(imperial.distance(), 2.0);
    QCOMPARE(imperial.loadStop(), 100.0);
    QCOMPARE(imperial.referencePosition(), 1.0);
    QCOMPARE(form.unitLabel(kRefPosRow)->text(), QStringLiteral("in"));
    QCOMPARE(form.unitLabel(3)->text(), QStringLiteral("in/min"));
    QCOMPARE(form.unitLabel(5)->text(), QStringLiteral("lbf"));
    // The range and decimals belong to the spin box class, hence the cast. QVERIFY ends the test
    // on a null result before the pointer is used.
    auto* speed = dynamic_cast<KivoDoubleSpinBoxStand*>(form.field(3));
    QVERIFY(speed);
    QCOMPARE(speed->maximum(), 11.8);
    QCOMPARE(speed->decimals(), 1);
}

void TestProgramLayouts::editsReachTheModelAtOnce()
{
    CycleLayout form(stand());
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    setField(form, 4, 120.0);                // downward speed
    QCOMPARE(data.count(), 1);
    QCOMPARE(form.model().speedDown(), 120.0);
    setField(form, 6, 250.5);                // load stop
    setField(form, 7, "UL");                 // direction
    setField(form, 12, "T");                 // mode
    setField(form, 13, 90);                  // time
    // One signal from the speed edit plus one from each of the four edits since: 1 + 4 = 5.
    QCOMPARE(data.count(), 5);
    const CycleApp model = form.model();
    QCOMPARE(model.loadStop(), 250.5);
    QCOMPARE(model.direction(), Ryn::Direction::UpLeft);
    QCOMPARE(model.mode(), Ryn::CycleAppMode::Time);
    QCOMPARE(model.time(), 90u);
}

// The situation picks the branch in the test, "shown" is what the field's getValue() returns and
// "model" is what the form gives back. They are equal in each row because the form must not alter
// a number it was merely given.
void TestProgramLayouts::shownValuesAndTheModel_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("model");

    // The form's own starting Cycle program has speeds of 0, which the fields
    // show as 10 mm/min: what it starts with is what it shows.
    QTest::newRow("fresh cycle speed") << "fresh cycle" << 10.0 << 10.0;
    // 10 mm/min in inches is below the field's 0.4 in/min: the model keeps
    // the converted value, and the field shows it.
    QTest::newRow("peak turned imperial") << "peak imperial" << 10.0 / 25.4 << 10.0 / 25.4;
    // A file's 400 mm on a 300 mm stand goes back as it came unless edited,
    // and the page says so.
    QTest::newRow("distance beyond the stand") << "long distance" << 400.0 << 400.0;
}

void TestProgramLayouts::shownValuesAndTheModel()
{
    QFETCH(QString, situation);
    QFETCH(double, shown);
    QFETCH(double, model);

    if (situation == "fresh cycle") {
        CycleLayout form(stand());
        QCOMPARE(form.field(3)->getValue().toDouble(), shown);
        QCOMPARE(form.model().speedUp(), model);
        QCOMPARE(form.model().speedDown(), model);
    } else if (situation == "peak imperial") {
        PeakLayout form(stand());
        // The speed row itself is not edited: the starting 10 mm/min becomes 10 / 25.4, about
        // 0.394. Clamping to the field's minimum of 0.4 would fail both comparisons.
        setField(form, kUnitsRow, "I");
        QCOMPARE(form.field(3)->getValue().toDouble(), shown);
        QCOMPARE(form.model().speed(), model);
    } else {
        PeakLayout form(stand());
        PeakApp program;
        program.setDistance(400.0);
        form.setModel(program);
        QCOMPARE(form.field(4)->getValue().toDouble(), shown);
        QCOMPARE(form.model().distance(), model);
    }
}

void TestProgramLayouts::cycleHoldTimesFollowTheirLabels()
{
    CycleLayout form(stand());
    QCOMPARE(form.rowLabelText(10), QStringLiteral("HoldTimeRef:"));
    // The two rows get different numbers in both directions, 7 and 9 from the fields, then 3 and 4
    // from the model, so swapped wiring on either path would show.
    setField(form, 10, 7);
    setField(form, 11, 9);
    QCOMPARE(form.model().holdTimeReference(), 7u);
    QCOMPARE(form.model().holdTimeEnd(), 9u);

    CycleApp model;
    model.setHoldTimeReference(3);
    model.setHoldTimeEnd(4);
    form.setModel(model);
    QCOMPARE(form.field(10)->getValue().toInt(), 3);
    QCOMPARE(form.field(11)->getValue().toInt(), 4);
}

void TestProgramLayouts::stepCountIsAnnouncedBeforeTheModelTakesIt()
{
    StepLayoutCommon form(stand());
    QCOMPARE(form.model().stepCount(), 1u);
    QList<quint32> seenInSignal;
    // Each signal appends two entries: the announced count, then the count the model holds at that
    // moment. Going from 1 to 5 must give {5, 1}, which lets a listener see the old and new counts
    // together.
    connect(&form, &StepLayoutCommon::stepCountChanged, this,
            [&](int count) { seenInSignal << static_cast<quint32>(count) << form.model().stepCount(); });
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    setField(form, 4, 5);
    QCOMPARE(seenInSignal, (QList<quint32>{5, 1}));
    QCOMPARE(data.count(), 1);
    QCOMPARE(form.model().stepCount(), 5u);
}

void TestProgramLayouts::idHoldsFifteenCharacters()
{
    PeakLayout form(stand());
    // Of these 19 letters the first 15, A to O, stay. An id that is too long is cut, not refused.
    setField(form, 0, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
    QCOMPARE(form.model().id(), QStringLiteral("ABCDEFGHIJKLMNO"));
}

// QTEST_MAIN creates the application object that widgets need. The moc include follows because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestProgramLayouts)
#include "tst_programlayouts.moc"
