#include "app/stand/editors/AdvancedStepLayout.h"
#include "app/stand/editors/NormalStepLayout.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLabel.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace Ryn::Stand;
using Ryn::Action;
using Ryn::StopCondition;

namespace {

QStringList labels(const Ryn::AbstractLayout& form)
{
    QStringList result;
    for (int i = 0; i < form.rowCount(); ++i)
        result << form.rowLabelText(i);
    return result;
}

QComboBox* combo(const Ryn::AbstractLayout& form, int row)
{
    return qobject_cast<QComboBox*>(form.fieldWidget(row));
}

} // namespace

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
    void normalStepAnnouncesOnlyChanges();
    void normalStepWithoutDirectionKeepsItsStep();
    void normalStepUnits();
};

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
    QTest::newRow("move, built with its step") << QStringList{} << move + QStringList{"Distance:"}
                                               << "mm" << 1 << 1 << 1 << 1.0;
    QTest::newRow("hold") << QStringList{"kind:1"} << QStringList{"Action:", "Time:"} << "s" << -1
                          << 2 << -1 << 0.0;
    QTest::newRow("const force") << QStringList{"kind:2"}
                                 << QStringList{"Action:", "Duration:", "Force:", "Tolerance:"}
                                 << "%" << -1 << 3 << -1 << 0.0;
    QTest::newRow("hold, then move again") << QStringList{"kind:1", "kind:0"}
                                           << move + QStringList{"Force:"} << "N" << 1 << 0 << 3
                                           << 0.0;
    QTest::newRow("sample break") << QStringList{"condition:5"} << move << "" << 1 << 1 << 5 << 0.0;
    QTest::newRow("sample break, then travel") << QStringList{"condition:5", "condition:3"}
                                               << move + QStringList{"Distance:"} << "mm" << 1 << 1
                                               << 1 << 0.0;
    QTest::newRow("position") << QStringList{"condition:2"} << move + QStringList{"Position:"}
                              << "mm" << 0 << 1 << 2 << 0.0;
    QTest::newRow("position, then time") << QStringList{"condition:2", "condition:4"}
                                         << move + QStringList{"Duration:"} << "s" << 1 << 1 << 0
                                         << 0.0;
    QTest::newRow("force smaller") << QStringList{"condition:1"} << move + QStringList{"Force:"}
                                   << "N" << 1 << 1 << 4 << 0.0;
}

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
    form.setStep(step);
    QCOMPARE(data.count(), 1);
}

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
    form.field(3)->setValue("UL");
    QCOMPARE(form.step(), AdvancedStep::makeMove(UnitSystem::Metric, Ryn::Direction::UpLeft, 123.45,
                                                 StopCondition::Travel, 10.005));
    combo(form, 2)->setCurrentIndex(0); // "Force greater": a new value row
    QCOMPARE(form.step().speed(), 123.45);
    QCOMPARE(form.step().stopCondition(), StopCondition::ForceGreater);

    NormalStepLayout normal(Ryn::StandInfo{});
    normal.setStep(NormalStep(200.5, 10.005, 0.125, Ryn::Direction::DownRight, 2.5, UnitSystem::Metric));
    normal.field(4)->setValue(80.0);
    QCOMPARE(normal.step(),
             NormalStep(200.5, 10.005, 80.0, Ryn::Direction::DownRight, 2.5, UnitSystem::Metric));
}

void TestStepLayouts::normalStepAnnouncesOnlyChanges()
{
    NormalStepLayout form(Ryn::StandInfo{});
    QCOMPARE(labels(form),
             (QStringList{"Direction:", "Speed:", "Distance:", "HoldTime:", "LoadStop:"}));
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    form.setStep(NormalStep());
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
    combo(form, 0)->setCurrentIndex(-1);
    const NormalStep before = form.step();
    QSignalSpy data(&form, &Ryn::AbstractLayout::dataChanged);
    form.field(1)->setValue(99.0);
    QCOMPARE(data.count(), 0);
    QCOMPARE(form.step(), before);
}

void TestStepLayouts::normalStepUnits()
{
    NormalStepLayout form(Ryn::StandInfo{});
    QCOMPARE(form.unitLabel(2)->text(), QStringLiteral("mm"));
    QCOMPARE(form.unitLabel(3)->text(), QStringLiteral("s"));
    form.setStep(NormalStep(1.0, 1.0, 1.0, Ryn::Direction::DownRight, 1.0, UnitSystem::Imperial));
    QCOMPARE(form.unitLabel(2)->text(), QStringLiteral("in"));
    QCOMPARE(form.unitLabel(3)->text(), QStringLiteral("s"));
}

QTEST_MAIN(TestStepLayouts)
#include "tst_steplayouts.moc"
