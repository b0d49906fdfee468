/*
 * Checks how stand programs are written to JSON and read back, and which documents the reader
 * refuses. A program travels in an AppModelUnion through AppJsonSerializer into an object and
 * through Deserializer back into a union, with an ok flag and a ProgramReadError telling the
 * outcome. The refusal tests start from a good fixture and spoil it, mostly in a single place, so
 * that the cause is known. Value ranges depend on the document's unit system and, for lengths, on
 * the travel in the StandInfo given to the reader.
 */
#include "app/stand/programs/AppJsonSerializer.h"
#include "app/stand/programs/Deserializer.h"
#include "app/stand/programs/ProgramJsonKeys.h"
#include "app/stand/programs/ProgramReadError.h"
#include "common/data/files/FileUtil.h"
#include "common/data/files/IFilePathGetter.h"
#include "common/data/files/IFileUtilFactory.h"
#include "common/data/files/JsonFile.h"
#include "common/data/files/ReadFileWrapper.h"
#include "common/data/files/WriteFileWrapper.h"
#include "common/shell/messages/IMessageBoxesFileOperation.h"
#include "common/shell/messages/IMessageBoxesJson.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using namespace Ryn;
using namespace Ryn::Stand;

namespace {

constexpr auto kMetric = UnitSystem::Metric;
constexpr auto kImperial = UnitSystem::Imperial;
constexpr qint64 kOneMiB = 1 << 20;
// The limits the editors have before any stand reports: 300 mm, 11.8 in.
const StandInfo kSmallerStand;

// A missing file ends the whole run through qFatal. Without that an empty object would be
// returned, and the refusal tests would pass for the wrong reason.
QJsonObject fixture(const QString& name)
{
    QFile file(QStringLiteral(MORVANE_TESTS_DIR "/app/stand/programs/data/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Takes the object by value, so the caller's document stays untouched and calls can be nested to
// change several keys. An existing key is replaced, a new one added.
QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value)
{
    object.insert(key, value);
    return object;
}

QJsonObject without(QJsonObject object, const QString& key)
{
    object.remove(key);
    return object;
}

// The document with step `index` replaced by what `edit` makes of it.
template<class Edit>
QJsonObject withStep(QJsonObject object, int index, Edit edit)
{
    // toArray returns a copy, so the edited list has to be put back under its key. The index must
    // be one the list already has.
    QJsonArray steps = object.value("Steps").toArray();
    steps[index] = edit(steps.at(index).toObject());
    object.insert("Steps", steps);
    return object;
}

// Builds a peak model whose fields are filled with values that have exact binary fractions, and
// with an id beyond ASCII to check the text encoding.
PeakApp peak(UnitSystem unitSystem)
{
    PeakParams params;
    params.id = QStringLiteral("Próba ściskania");
    params.unitSystem = unitSystem;
    // Values every editor takes in either unit system.
    params.referencePosition = 2.5;
    params.speed = 10.5;
    params.distance = 11.25;
    params.loadStop = 99.5;
    params.direction = Direction::UpLeft;
    params.autoReturn = true;
    PeakApp model;
    model.setParams(params);
    return model;
}

// The same numbers serve both unit systems: a speed of 11.5 lies within 10 to 300 mm/min and
// within 0.4 to 11.8 in/min. The cycle count of 60000 is the upper end of its range.
CycleApp cycle(UnitSystem unitSystem, CycleAppMode mode)
{
    CycleParams params;
    params.id = QStringLiteral("C");
    params.unitSystem = unitSystem;
    params.referencePosition = 1.5;
    params.speedUp = 10.25;
    params.speedDown = 11.5;
    params.distance = 3.75;
    params.loadStop = 90.0;
    params.direction = Direction::UpLeft;
    params.autoReturn = true;
    params.breakStop = true;
    params.holdTimeEnd = 11;
    params.holdTimeReference = 12;
    params.mode = mode;
    params.time = 3600;
    params.cycleCount = 60000;
    CycleApp model;
    model.setParams(params);
    return model;
}

// The head shared by step and advanced programs. The caller must then fill as many steps as the
// count states, or leave the remaining ones at their defaults.
StepAppParams stepHead(UnitSystem unitSystem, int stepCount)
{
    StepAppParams head;
    head.id = QStringLiteral("steps %1").arg(stepCount);
    head.unitSystem = unitSystem;
    head.referencePosition = 0.125;
    head.stepCount = static_cast<quint32>(stepCount);
    head.cycleCount = 3;
    head.autoReturn = false;
    head.breakStop = true;
    return head;
}

StepApp step(UnitSystem unitSystem, int stepCount)
{
    StepApp model;
    model.setParams(stepHead(unitSystem, stepCount));
    for (int i = 0; i < stepCount; ++i) {
        const Direction direction = i % 2 ? Direction::UpLeft : Direction::DownRight;
        // The values differ from step to step, so swapped steps are noticed. They stay within the
        // imperial limits up to the twelfth step: for i = 11 the speed is 11.65, the distance 11
        // and the load stop 77.
        model.setStep(i, NormalStep(10.0 + 0.15 * i, 1.0 * i, 7.0 * i, direction, 0.5 * i, unitSystem));
    }
    return model;
}

// The step count is taken from the list, and it is set before the steps are filled in by index.
AdvancedApp advanced(UnitSystem unitSystem, const QVector<AdvancedStep>& steps)
{
    AdvancedApp model;
    model.setParams(stepHead(unitSystem, steps.size()));
    for (int i = 0; i < steps.size(); ++i)
        model.setStep(i, steps.at(i));
    return model;
}

// Every kind of advanced step: a move with each stop condition, holds and
// constant-force phases; twelve in all.
QVector<AdvancedStep> everyAdvancedStepKind(UnitSystem u)
{
    const Direction up = Direction::UpLeft;
    const Direction down = Direction::DownRight;
    // The move speeds run from 10.0 to 11.8, which are the metric minimum and the imperial
    // maximum. The list can therefore be used with either unit system.
    return {
        AdvancedStep::makeMove(u, down, 10.0, StopCondition::Time, 3.0),
        AdvancedStep::makeMove(u, up, 10.25, StopCondition::Travel, 4.5),
        AdvancedStep::makeMove(u, down, 10.5, StopCondition::Position, 6.0),
        AdvancedStep::makeMove(u, up, 10.75, StopCondition::ForceGreater, 100.0),
        AdvancedStep::makeMove(u, down, 11.0, StopCondition::ForceSmaller, 5.0),
        AdvancedStep::makeMove(u, up, 11.25, StopCondition::SampleBreak, 0.0),
        AdvancedStep::makeMove(u, down, 11.5, StopCondition::ConstForce, 40.0),
        AdvancedStep::makeHold(u, 12.0),
        AdvancedStep::makeConstForce(u, 30.0, 80.0, 2.5),
        AdvancedStep::makeHold(u, 0.5),
        AdvancedStep::makeMove(u, down, 11.8, StopCondition::Travel, 1.0),
        AdvancedStep::makeConstForce(u, 1.0, 2.0, 0.1),
    };
}

// Compares the models that are not current as well, so a reader that fills the wrong one is
// caught. A failing QCOMPARE leaves this function alone: the caller carries on, though the test
// counts as failed.
void compareUnions(const AppModelUnion& actual, const AppModelUnion& expected)
{
    QCOMPARE(actual.currentApp(), expected.currentApp());
    QCOMPARE(actual.peak(), expected.peak());
    QCOMPARE(actual.cycle(), expected.cycle());
    QCOMPARE(actual.step(), expected.step());
    QCOMPARE(actual.advanced(), expected.advanced());
}

// Reads a document the way it travels: as saved text.
AppModelUnion readBack(const QJsonObject& object, bool& ok)
{
    // Writing to text and parsing it again makes the test cover number formatting and encoding,
    // which handing over the object directly would skip.
    const QJsonDocument text = QJsonDocument::fromJson(QJsonDocument(object).toJson());
    return Deserializer(kSmallerStand).deserialize(text.object(), ok);
}

// Stands in for a file dialog by returning the path it was given.
class PathGetter : public Common::IFilePathGetter {
public:
    explicit PathGetter(QString path)
        : m_path(std::move(path))
    {
    }
    QString getPath() override { return m_path; }

private:
    QString m_path;
};

// Takes the place of the message boxes and opens no window. Open and parse errors are recorded for
// later checks, the other messages are dropped.
class Messages : public Common::IMessageBoxesFileOperation, public Common::IMessageBoxesJson {
public:
    void showFileOpenError(const QString&, const QString&) override { ++openErrors; }
    void showFileSaveError(const QString&, const QString&) override {}
    void showSettingsNotUsable(const QString&, const QString&) override {}
    void showJsonParseError(const QString&, const QString& error, int, int) override
    {
        parseErrors << error;
    }
    void showJsonFileNotUsable(const QString&, const QString&) override {}
    int openErrors = 0;
    QStringList parseErrors;
};

// Opens one fixed file instead of asking the user.
class FixedFileFactory : public Common::IFileUtilFactory {
public:
    FixedFileFactory(Messages& messages, QString path)
        : m_messages(messages)
        , m_path(std::move(path))
    {
    }
    // The document name and the size limit are ignored. Each call makes a new FileUtil on the same
    // path, so a writer and a later reader meet at one file.
    std::unique_ptr<Common::IFileUtil> makeWriter(const QString&, unsigned int) const override
    {
        return std::make_unique<Common::FileUtil>(m_messages, std::make_shared<Common::WriteFileWrapper>(),
                                                  std::make_shared<PathGetter>(m_path));
    }
    std::unique_ptr<Common::IFileUtil> makeReader(const QString&, unsigned int) const override
    {
        return std::make_unique<Common::FileUtil>(m_messages, std::make_shared<Common::ReadFileWrapper>(),
                                                  std::make_shared<PathGetter>(m_path));
    }

private:
    // Held by reference, so the Messages object has to outlive the factory.
    Messages& m_messages;
    QString m_path;
};

} // namespace

class TestProgramJson : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void documentFormat_data();
    void documentFormat();
    void acceptedVariants_data();
    void acceptedVariants();
    void rejected_data();
    void rejected();
    void refusalSaysWhy_data();
    void refusalSaysWhy();
    void lengthsAreBoundByTheStandsTravel_data();
    void lengthsAreBoundByTheStandsTravel();
    void writerFallbacksReadBackAsFailure();
    void serializerReadsTheUnionAtEachCall();
    void savedFileReadsBack();
};

// Covers each program kind in both unit systems, with the step programs at both ends of the
// permitted count, 1 and 12.
void TestProgramJson::roundTrip_data()
{
    QTest::addColumn<AppModelUnion>("models");

    QTest::newRow("peak metric") << AppModelUnion(peak(kMetric));
    QTest::newRow("peak imperial") << AppModelUnion(peak(kImperial));
    QTest::newRow("cycle metric by time") << AppModelUnion(cycle(kMetric, CycleAppMode::Time));
    QTest::newRow("cycle imperial by count") << AppModelUnion(cycle(kImperial, CycleAppMode::CycleCount));
    QTest::newRow("step metric, 1 step") << AppModelUnion(step(kMetric, 1));
    QTest::newRow("step imperial, 12 steps") << AppModelUnion(step(kImperial, 12));
    QTest::newRow("step metric, 12 steps") << AppModelUnion(step(kMetric, 12));
    QTest::newRow("advanced metric, 1 step") << AppModelUnion(advanced(kMetric, {AdvancedStep()}));
    QTest::newRow("advanced imperial, every kind")
        << AppModelUnion(advanced(kImperial, everyAdvancedStepKind(kImperial)));
    QTest::newRow("advanced metric, every kind")
        << AppModelUnion(advanced(kMetric, everyAdvancedStepKind(kMetric)));
}

void TestProgramJson::roundTrip()
{
    QFETCH(AppModelUnion, models);

    const QJsonObject object = AppJsonSerializer(models).serialize();
    // The list must be as long as the stated count, since the reader refuses a document with fewer
    // steps than it announces.
    if (isStepApp(models.currentApp()))
        QCOMPARE(object.value("Steps").toArray().size(), object.value("Step Count").toInt());

    bool ok = false;
    const AppModelUnion read = readBack(object, ok);
    QVERIFY(ok);
    compareUnions(read, models);
}

// Pairs each fixture file with the model it stands for. Fields not set here keep their defaults,
// and the fixture has to contain those too: changing a default therefore breaks the match with the
// saved format.
void TestProgramJson::documentFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<AppModelUnion>("models");

    PeakParams peakParams;
    peakParams.id = QStringLiteral("Peak 1");
    peakParams.referencePosition = 5.0;
    peakParams.speed = 120.0;
    peakParams.distance = 25.5;
    peakParams.loadStop = 200.0;
    PeakApp peakModel;
    peakModel.setParams(peakParams);
    QTest::newRow("peak") << "peak_program.json" << AppModelUnion(peakModel);

    CycleParams cycleParams;
    cycleParams.id = QStringLiteral("Cycle 1");
    cycleParams.unitSystem = kImperial;
    cycleParams.referencePosition = 0.5;
    cycleParams.speedUp = 5.0;
    cycleParams.speedDown = 6.0;
    cycleParams.distance = 2.5;
    cycleParams.loadStop = 50.0;
    cycleParams.direction = Direction::UpLeft;
    cycleParams.autoReturn = true;
    cycleParams.breakStop = true;
    cycleParams.holdTimeEnd = 3;
    cycleParams.holdTimeReference = 4;
    cycleParams.cycleCount = 10;
    CycleApp cycleModel;
    cycleModel.setParams(cycleParams);
    QTest::newRow("cycle") << "cycle_program.json" << AppModelUnion(cycleModel);

    StepAppParams head;
    head.id = QStringLiteral("Tensile 2");
    head.autoReturn = true;
    head.stepCount = 2;
    StepApp stepModel;
    stepModel.setParams(head);
    stepModel.setStep(0, NormalStep(10.0, 50.0, 100.0, Direction::DownRight, 2.0, kMetric));
    stepModel.setStep(1, NormalStep(10.0, 50.0, 100.0, Direction::UpLeft, 0.0, kMetric));
    QTest::newRow("step") << "step_program.json" << AppModelUnion(stepModel);

    // The head is reused from the step program with just its count changed, so both programs share
    // id, unit system and auto return.
    head.stepCount = 3;
    AdvancedApp advancedModel;
    advancedModel.setParams(head);
    advancedModel.setStep(0, AdvancedStep::makeMove(kMetric, Direction::DownRight, 10.0,
                                                    StopCondition::ForceGreater, 50.0));
    advancedModel.setStep(1, AdvancedStep::makeHold(kMetric, 5.0));
    advancedModel.setStep(2, AdvancedStep::makeMove(kMetric, Direction::UpLeft, 10.0,
                                                    StopCondition::SampleBreak, 0.0));
    QTest::newRow("advanced") << "advanced_program.json" << AppModelUnion(advancedModel);
}

void TestProgramJson::documentFormat()
{
    QFETCH(QString, file);
    QFETCH(AppModelUnion, models);

    const QJsonObject document = fixture(file);
    // Compares whole objects, so an extra, missing or renamed key fails as much as a wrong value
    // does.
    QCOMPARE(AppJsonSerializer(models).serialize(), document);

    bool ok = false;
    // The same fixture read the other way. Writer and reader are each held to the file, whereas a
    // round trip alone would miss a mistake they share.
    compareUnions(Deserializer(kSmallerStand).deserialize(document, ok), models);
    QVERIFY(ok);
}

// Documents that differ from what the writer produces but must still be read. The expected models
// come from reading the plain fixture and changing the one field concerned.
void TestProgramJson::acceptedVariants_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<AppModelUnion>("expected");

    const QJsonObject peakDocument = fixture("peak_program.json");
    bool ok = false;
    const PeakApp peakModel = Deserializer(kSmallerStand).deserializePeak(peakDocument, ok);
    for (const char* text : {"U", "L", "UL", "D", "R", "DR"}) {
        PeakApp model = peakModel;
        // One letter is enough for a direction: "U", "L" and "UL" mean up or left, "D", "R" and
        // "DR" down or right.
        model.setDirection(QByteArray(text).contains('U') || QByteArray(text).contains('L')
                               ? Direction::UpLeft
                               : Direction::DownRight);
        QTest::newRow(qPrintable(QStringLiteral("direction %1").arg(text)))
            << with(peakDocument, "Direction", text) << AppModelUnion(model);
    }
    // A peak program has no steps, so even a "Steps" entry of the wrong type does not matter to
    // it.
    QTest::newRow("unbound members are ignored")
        << with(with(peakDocument, "Comment", "x"), "Steps", 5) << AppModelUnion(peakModel);
    // Each range's own ends are taken.
    PeakApp edges = peakModel;
    edges.setSpeed(10.0);
    edges.setDistance(300.0);
    edges.setLoadStop(500.0);
    edges.setReferencePosition(0.0);
    QTest::newRow("metric range ends")
        << with(with(with(with(peakDocument, "Speed", 10), "Distance", 300), "Load Stop", 500),
                "Reference Position", 0)
        << AppModelUnion(edges);

    const QJsonObject cycleDocument = fixture("cycle_program.json");
    CycleApp cycleModel = Deserializer(kSmallerStand).deserializeCycle(cycleDocument, ok);
    cycleModel.setTime(7);
    // JSON has a single number type. A whole value counts as an integer however it was written,
    // while 2.5 for the same key is refused.
    QTest::newRow("integer written as 7.0") << with(cycleDocument, "Time", 7.0) << AppModelUnion(cycleModel);

    const QJsonObject stepDocument = fixture("step_program.json");
    const StepApp stepModel = Deserializer(kSmallerStand).deserializeStep(stepDocument, ok);
    QJsonArray fourSteps = stepDocument.value("Steps").toArray();
    // Two copies of the first step make four entries with a step count of 2. The first two are
    // read, the others dropped.
    fourSteps << fourSteps.at(0) << fourSteps.at(0);
    QTest::newRow("steps beyond the count are dropped")
        << with(stepDocument, "Steps", fourSteps) << AppModelUnion(stepModel);
}

void TestProgramJson::acceptedVariants()
{
    QFETCH(QJsonObject, document);
    QFETCH(AppModelUnion, expected);

    bool ok = false;
    const AppModelUnion read = Deserializer(kSmallerStand).deserialize(document, ok);
    QVERIFY(ok);
    compareUnions(read, expected);
}

// Lists spoiled documents by what is wrong: program type, missing keys, value types and spellings,
// the step list and numbers out of range. Text is matched exactly, so a different case or a
// trailing blank is enough for a refusal.
void TestProgramJson::rejected_data()
{
    QTest::addColumn<QJsonObject>("document");

    const QJsonObject peakDocument = fixture("peak_program.json");
    const QJsonObject cycleDocument = fixture("cycle_program.json");
    const QJsonObject stepDocument = fixture("step_program.json");
    const QJsonObject advancedDocument = fixture("advanced_program.json");

    QTest::newRow("empty object") << QJsonObject();
    QTest::newRow("app type Manual") << with(peakDocument, "App Type", "Manual");
    QTest::newRow("app type in lower case") << with(peakDocument, "App Type", "peak");
    QTest::newRow("app type not a string") << with(peakDocument, "App Type", 0);
    QTest::newRow("app type missing") << without(peakDocument, "App Type");

    QTest::newRow("peak without Auto Return") << without(peakDocument, "Auto Return");
    QTest::newRow("peak without Id") << without(peakDocument, "Id");
    // Types are not converted: a number in quotes, 1 for true or a number as an id is refused.
    QTest::newRow("speed as a string") << with(peakDocument, "Speed", "120");
    QTest::newRow("auto return as 1") << with(peakDocument, "Auto Return", 1);
    QTest::newRow("id as a number") << with(peakDocument, "Id", 1);
    QTest::newRow("unit system Unknown") << with(peakDocument, "Unit System", "Unknown");
    QTest::newRow("unit system in lower case") << with(peakDocument, "Unit System", "m");
    QTest::newRow("direction in lower case") << with(peakDocument, "Direction", "dr");
    QTest::newRow("direction with a blank") << with(peakDocument, "Direction", "DR ");
    QTest::newRow("direction empty") << with(peakDocument, "Direction", "");
    QTest::newRow("direction as a number") << with(peakDocument, "Direction", 1);

    QTest::newRow("cycle mode X") << with(cycleDocument, "Mode", "X");
    QTest::newRow("cycle mode Unknown") << with(cycleDocument, "Mode", "Unknown");
    QTest::newRow("cycle without Hold Time Reference") << without(cycleDocument, "Hold Time Reference");
    QTest::newRow("integer 2.5") << with(cycleDocument, "Time", 2.5);
    QTest::newRow("negative integer") << with(cycleDocument, "Cycle Count", -1);
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit integer holds. Cut to
    // 32 bits it would turn into 0, which is a permitted hold time.
    QTest::newRow("integer beyond 32 bits") << with(cycleDocument, "Hold Time End", 4294967296.0);
    QTest::newRow("integer as a string") << with(cycleDocument, "Hold Time End", "3");

    QTest::newRow("steps as a number") << with(stepDocument, "Steps", 2);
    QTest::newRow("steps missing") << without(stepDocument, "Steps");
    QTest::newRow("step not an object") << with(stepDocument, "Steps", QJsonArray{1, 2});
    QTest::newRow("step without HoldTime")
        << withStep(stepDocument, 1, [](QJsonObject s) { return without(s, "HoldTime"); });
    // The key within a step is written "HoldTime" in one word, unlike "Hold Time End" in a cycle
    // program.
    QTest::newRow("step with Hold Time spelt with a blank")
        << withStep(stepDocument, 0, [](QJsonObject s) { return with(without(s, "HoldTime"), "Hold Time", 2); });
    QTest::newRow("step count 0") << with(stepDocument, "Step Count", 0);
    QTest::newRow("step count 13") << with(stepDocument, "Step Count", 13);
    QTest::newRow("step count -1") << with(stepDocument, "Step Count", -1);
    QTest::newRow("step count 2.5") << with(stepDocument, "Step Count", 2.5);
    // This count still fits into 32 bits, so it has to be stopped by the limit of 12 steps, before
    // room for that many is made.
    QTest::newRow("step count huge") << with(advancedDocument, "Step Count", 4294967295.0);

    QTest::newRow("action Unknown")
        << withStep(advancedDocument, 1, [](QJsonObject s) { return with(s, "Action", "Unknown"); });
    QTest::newRow("action Const force with small f")
        << withStep(advancedDocument, 1, [](QJsonObject s) { return with(s, "Action", "Const force"); });
    QTest::newRow("stop condition Condition unknown") << withStep(advancedDocument, 0, [](QJsonObject s) {
        return with(s, "Stop Condition", "Condition unknown");
    });
    // The fixture's third step stops at a sample break. Changed to travel, it needs a condition
    // value that a sample break does without.
    QTest::newRow("travel move without Condition Value") << withStep(advancedDocument, 2, [](QJsonObject s) {
        return with(s, "Stop Condition", "Travel");
    });
    QTest::newRow("move without Speed")
        << withStep(advancedDocument, 0, [](QJsonObject s) { return without(s, "Speed"); });
    QTest::newRow("hold without Time")
        << withStep(advancedDocument, 1, [](QJsonObject s) { return without(s, "Time"); });
    // Turns the hold into a constant-force step and gives it a force, which leaves the tolerance
    // missing.
    QTest::newRow("const force without Tolerance") << withStep(advancedDocument, 1, [](QJsonObject s) {
        return with(with(s, "Action", "Const Force"), "Force", 3);
    });
    // The count of 2 is met by good steps, but a third, empty one follows. Surplus steps are
    // dropped when they are good, yet a bad one still spoils the document.
    QTest::newRow("bad step beyond the count")
        << with(stepDocument, "Steps", stepDocument.value("Steps").toArray() + QJsonValue(QJsonObject()));
    // A step the file does not hold is never made up.
    QTest::newRow("fewer steps than the count") << with(stepDocument, "Step Count", 4);
    QTest::newRow("empty step list") << with(advancedDocument, "Steps", QJsonArray());

    // Numbers beyond what the program's editor field takes in its unit system
    // (peak, step and advanced documents metric, the cycle document imperial).
    const double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("speed 1e308") << with(peakDocument, "Speed", 1e308);
    QTest::newRow("speed -100") << with(peakDocument, "Speed", -100);
    QTest::newRow("speed below the metric minimum") << with(peakDocument, "Speed", 9.99);
    // JSON text cannot express infinity or NaN. These rows reach the reader because the object is
    // handed over directly, without being written out first.
    QTest::newRow("speed infinite") << with(peakDocument, "Speed", infinity);
    QTest::newRow("speed not a number")
        << with(peakDocument, "Speed", std::numeric_limits<double>::quiet_NaN());
    QTest::newRow("load stop -1e9") << with(peakDocument, "Load Stop", -1e9);
    QTest::newRow("metric load stop over 500") << with(peakDocument, "Load Stop", 500.5);
    QTest::newRow("distance beyond the travel") << with(peakDocument, "Distance", 300.01);
    QTest::newRow("reference position negative") << with(peakDocument, "Reference Position", -2.5);
    QTest::newRow("imperial speed over 11.8") << with(cycleDocument, "Speed Down", 11.9);
    QTest::newRow("imperial speed below 0.4") << with(cycleDocument, "Speed Up", 0.3);
    // The imperial travel limit is 11.8 in, so 11.81 is just beyond it. With the metric limit of
    // 300 it would have passed.
    QTest::newRow("imperial distance beyond the travel") << with(cycleDocument, "Distance", 11.81);
    QTest::newRow("imperial load stop over 112") << with(cycleDocument, "Load Stop", 112.5);
    QTest::newRow("cycle count 0") << with(cycleDocument, "Cycle Count", 0);
    QTest::newRow("cycle count 60001") << with(cycleDocument, "Cycle Count", 60001);
    QTest::newRow("time over 360000 s") << with(cycleDocument, "Time", 360001);
    QTest::newRow("hold time end over 360000 s") << with(cycleDocument, "Hold Time End", 4000000);
    QTest::newRow("step program cycle count 0") << with(stepDocument, "Cycle Count", 0);
    QTest::newRow("step speed 301")
        << withStep(stepDocument, 1, [](QJsonObject s) { return with(s, "Speed", 301); });
    QTest::newRow("step hold time negative")
        << withStep(stepDocument, 0, [](QJsonObject s) { return with(s, "HoldTime", -1); });
    // Minus infinity, so the lower end of the range is tested with it as well.
    QTest::newRow("step load stop infinite")
        << withStep(stepDocument, 0, [=](QJsonObject s) { return with(s, "Load Stop", -infinity); });
    QTest::newRow("move speed 0")
        << withStep(advancedDocument, 0, [](QJsonObject s) { return with(s, "Speed", 0); });
    // The first step stops when the force gets greater, so its condition value is measured against
    // 500 N.
    QTest::newRow("move force condition over 500")
        << withStep(advancedDocument, 0, [](QJsonObject s) { return with(s, "Condition Value", 501); });
    // 350 would do as a force, but as a position it exceeds the travel of 300 mm. The range must
    // follow the stop condition and not the key.
    QTest::newRow("move position beyond the travel") << withStep(advancedDocument, 0, [](QJsonObject s) {
        return with(with(s, "Stop Condition", "Position"), "Condition Value", 350);
    });
    QTest::newRow("move time condition negative") << withStep(advancedDocument, 0, [](QJsonObject s) {
        return with(with(s, "Stop Condition", "Time"), "Condition Value", -1);
    });
    QTest::newRow("hold time over 360000 s")
        << withStep(advancedDocument, 1, [](QJsonObject s) { return with(s, "Time", 360000.5); });
    // The tolerance may be 2.5 at most, so 2.6 is refused although the other changed values are
    // good.
    QTest::newRow("const force tolerance 2.6") << withStep(advancedDocument, 1, [](QJsonObject s) {
        return with(with(with(s, "Action", "Const Force"), "Force", 3), "Tolerance", 2.6);
    });
    // Appends a third step beyond the count of 2. It has the right form but a speed out of range,
    // and that is checked too.
    QTest::newRow("out of range in a step beyond the count")
        << with(stepDocument, "Steps",
                stepDocument.value("Steps").toArray()
                    + QJsonValue(with(stepDocument.value("Steps").toArray().at(0).toObject(), "Speed", 1e308)));
}

void TestProgramJson::rejected()
{
    QFETCH(QJsonObject, document);

    // Starts as true, so the test passes just if the reader itself clears the flag.
    bool ok = true;
    ProgramReadError error;
    const AppModelUnion read = Deserializer(kSmallerStand).deserialize(document, ok, error);
    QVERIFY(!ok);
    // Nothing of the partly read document reaches the result.
    compareUnions(read, AppModelUnion());
    // Every refusal says why.
    QVERIFY(error.kind != ProgramReadError::None);
    QVERIFY(!error.text().isEmpty());
}

// Fixes the exact wording of the refusals: the key concerned, the value found and, for a range,
// its two ends with their unit. Steps are counted from 1 in these texts and from 0 in the code.
void TestProgramJson::refusalSaysWhy_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("reason");

    const QJsonObject peakDocument = fixture("peak_program.json");
    const QJsonObject stepDocument = fixture("step_program.json");
    const QJsonObject advancedDocument = fixture("advanced_program.json");

    QTest::newRow("unknown program") << with(peakDocument, "App Type", "Manual")
                                     << "The file holds no stand program: \"App Type\" is missing "
                                        "or names no known program.";
    QTest::newRow("text where a number belongs")
        << with(peakDocument, "Speed", "fast") << "The value of \"Speed\" cannot be used: \"fast\".";
    QTest::newRow("missing key") << without(peakDocument, "Auto Return")
                                 << "The value \"Auto Return\" is missing.";
    QTest::newRow("step count out of range")
        << with(stepDocument, "Step Count", 13) << "\"Step Count\" is 13, but a program has 1 to 12 steps.";
    // 4 is a permitted count, so the reason given is the list with its two steps and not the limit
    // of 12.
    QTest::newRow("fewer steps than the count")
        << with(stepDocument, "Step Count", 4)
        << "\"Step Count\" is 4, but the file's \"Steps\" list holds 2.";
    QTest::newRow("steps not a list") << with(stepDocument, "Steps", 2)
                                      << "\"Steps\" is not a list of steps.";
    // Both entries are bad. The first one decides the message, and within it the missing direction
    // is what gets reported.
    QTest::newRow("empty step object") << with(stepDocument, "Steps", QJsonArray{QJsonObject(), 1})
                                        << "Step 1: the value \"Direction\" is missing.";
    QTest::newRow("second step not an object")
        << with(stepDocument, "Steps", QJsonArray{stepDocument.value("Steps").toArray().at(0), 1})
        << "Step 2 is not a step object.";
    // Index 1 in the code becomes "Step 2" in the text, and after that prefix the sentence goes on
    // in lower case.
    QTest::newRow("unusable step value") << withStep(advancedDocument, 1, [](QJsonObject s) {
        return with(s, "Action", "Const force");
    }) << "Step 2: the value of \"Action\" cannot be used: \"Const force\".";
    QTest::newRow("value over its range, metric")
        << with(peakDocument, "Speed", 1e308)
        << "The value of \"Speed\" is 1e+308, outside the range 10 mm/min to 300 mm/min.";
    // The limits and their unit follow the unit system of the document: the cycle fixture is
    // imperial, so inches per minute are named.
    QTest::newRow("value over its range, imperial")
        << with(fixture("cycle_program.json"), "Speed Down", 11.9)
        << "The value of \"Speed Down\" is 11.9, outside the range 0.4 in/min to 11.8 in/min.";
    QTest::newRow("count without a unit") << with(stepDocument, "Cycle Count", 0)
                                          << "The value of \"Cycle Count\" is 0, outside the range 1 to 60000.";
    QTest::newRow("step value under its range")
        << withStep(stepDocument, 1, [](QJsonObject s) { return with(s, "HoldTime", -1); })
        << "Step 2: the value of \"HoldTime\" is -1, outside the range 0 s to 360000 s.";
    // Travel replaces the force condition, so the same key is now given in mm with the range 0 to
    // 300, which 300.5 just exceeds.
    QTest::newRow("move's condition value by its condition")
        << withStep(advancedDocument, 0, [](QJsonObject s) {
               return with(with(s, "Stop Condition", "Travel"), "Condition Value", 300.5);
           })
        << "Step 1: the value of \"Condition Value\" is 300.5, outside the range 0 mm to 300 mm.";
}

void TestProgramJson::refusalSaysWhy()
{
    QFETCH(QJsonObject, document);
    QFETCH(QString, reason);

    bool ok = true;
    ProgramReadError error;
    Deserializer(kSmallerStand).deserialize(document, ok, error);
    QVERIFY(!ok);
    // The complete text is compared, so a change in wording needs a change in the table.
    QCOMPARE(error.text(), reason);
}

// The refused lengths lie between the limits of the two stands: 450 and 499 between 300 and 500
// mm, 18.5 between 11.8 and 19 in. A fixed limit in the reader would fail on one of them.
void TestProgramJson::lengthsAreBoundByTheStandsTravel_data()
{
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QString>("onSmallerStand");  // the refusal; empty when taken

    const QJsonObject peakDocument = fixture("peak_program.json");
    const QJsonObject cycleDocument = fixture("cycle_program.json");
    const QJsonObject advancedDocument = fixture("advanced_program.json");
    QTest::newRow("450 mm") << with(peakDocument, "Distance", 450)
                            << "The value of \"Distance\" is 450, outside the range 0 mm to 300 mm.";
    QTest::newRow("18.5 in") << with(cycleDocument, "Reference Position", 18.5)
                             << "The value of \"Reference Position\" is 18.5, outside the range 0 in "
                                "to 11.8 in.";
    QTest::newRow("a step's position at 499 mm")
        << withStep(advancedDocument, 0, [](QJsonObject s) {
               return with(with(s, "Stop Condition", "Position"), "Condition Value", 499);
           })
        << "Step 1: the value of \"Condition Value\" is 499, outside the range 0 mm to 300 mm.";
    // Exactly the smaller stand's travel, which is still taken. The empty text stands for no
    // refusal.
    QTest::newRow("300 mm") << with(peakDocument, "Distance", 300) << QString();
}

// A length is bound by the travel of the stand the editors are made for.
void TestProgramJson::lengthsAreBoundByTheStandsTravel()
{
    QFETCH(QJsonObject, document);
    QFETCH(QString, onSmallerStand);

    // Metric and imperial travel are separate fields and both have to be set, as the table holds
    // documents in either unit system.
    StandInfo largerStand;
    largerStand.travelMm = 500.0;
    largerStand.travelIn = 19.0;
    bool ok = false;
    Deserializer(largerStand).deserialize(document, ok);
    QVERIFY(ok);

    ProgramReadError error;
    Deserializer(kSmallerStand).deserialize(document, ok, error);
    // An empty reason in the table means the document must be accepted, and then the error text
    // has to stay empty too.
    QCOMPARE(ok, onSmallerStand.isEmpty());
    QCOMPARE(error.text(), onSmallerStand);
}

// Models can hold unknown values for which the format has no usable text. The writer does not
// refuse them: it writes an empty or unknown marker, and the reader then has to turn the document
// down instead of picking a default.
void TestProgramJson::writerFallbacksReadBackAsFailure()
{
    // The union itself only ever selects a program; a reader may report manual mode.
    struct ManualUnion : AppModelUnion {
        App currentApp() const override { return App::Manual; }
    };
    // Manual mode has no program to write, so the result is an empty object, which lacks even the
    // program type.
    QJsonObject object = AppJsonSerializer(ManualUnion()).serialize();
    QVERIFY(object.isEmpty());
    bool ok = true;
    readBack(object, ok);
    QVERIFY(!ok);

    PeakApp noDirection = peak(kMetric);
    noDirection.setDirection(Direction::Unknown);
    // An unknown direction is written as empty text, unlike the mode and the unit system below,
    // which are written as "Unknown".
    object = AppJsonSerializer(AppModelUnion(noDirection)).serialize();
    QCOMPARE(object.value("Direction").toString(), QString());
    readBack(object, ok);
    QVERIFY(!ok);

    CycleApp noMode = cycle(kMetric, CycleAppMode::Unknown);
    object = AppJsonSerializer(AppModelUnion(noMode)).serialize();
    QCOMPARE(object.value("Mode").toString(), QStringLiteral("Unknown"));
    readBack(object, ok);
    QVERIFY(!ok);

    PeakApp noUnits = peak(UnitSystem::Unknown);
    object = AppJsonSerializer(AppModelUnion(noUnits)).serialize();
    QCOMPARE(object.value("Unit System").toString(), QStringLiteral("Unknown"));
    readBack(object, ok);
    QVERIFY(!ok);

    // An unknown stop condition has a marker of its own, "Condition unknown". It sits inside a
    // step, so the refusal has to reach up from there to the whole document.
    const AdvancedStep stopByCondition =
        AdvancedStep::makeMove(kMetric, Direction::UpLeft, 1.0, StopCondition::Unknown, 1.0);
    object = AppJsonSerializer(AppModelUnion(advanced(kMetric, {stopByCondition}))).serialize();
    QCOMPARE(object.value("Steps").toArray().at(0).toObject().value("Stop Condition").toString(),
             QStringLiteral("Condition unknown"));
    readBack(object, ok);
    QVERIFY(!ok);
}

// The serializer must not keep a snapshot: it is made once and asked again after the union has
// changed.
void TestProgramJson::serializerReadsTheUnionAtEachCall()
{
    AppModelUnion models;
    const AppJsonSerializer serializer(models);
    // Called through the interface that saving uses, which covers toJson and not just serialize.
    const Common::Json::IJsonSerializable& saveable = serializer;
    QCOMPARE(saveable.toJson().value("App Type").toString(), QStringLiteral("Peak"));

    // Changes the union after the serializer was built. The next call must give the new program
    // with its three steps, so the union has to live as long as the serializer.
    models.setStep(step(kMetric, 3));
    const QJsonObject object = saveable.toJson();
    QCOMPARE(object.value("App Type").toString(), QStringLiteral("Step"));
    QCOMPARE(object.value("Steps").toArray().size(), 3);
}

// Takes the whole way through a real file: the program is saved, the raw text is checked, and the
// file is then read and compared with the program.
void TestProgramJson::savedFileReadsBack()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath("workspace.json");
    Messages messages;
    const FixedFileFactory files(messages, path);

    const AppModelUnion models(advanced(kImperial, everyAdvancedStepKind(kImperial)));
    QVERIFY(Common::Json::save(AppJsonSerializer(models), files, kWorkspaceDocumentName));

    QFile saved(path);
    // Text mode turns Windows line ends into "\n", so the check of the text below works on each
    // platform.
    QVERIFY(saved.open(QIODevice::ReadOnly | QIODevice::Text));
    const QByteArray text = saved.readAll();
    // QJsonObject keeps its keys sorted, so "App Type" comes before "Auto Return", and Qt's
    // indented output uses four blanks. Both decide how a saved file looks.
    QVERIFY(text.startsWith("{\n    \"App Type\": \"Advanced\",\n    \"Auto Return\": false,\n"));

    const std::optional<QJsonDocument> document =
        Common::Json::readJsonFile(files, messages, kWorkspaceDocumentName, kOneMiB);
    QVERIFY(document.has_value());
    bool ok = false;
    // Reading with the smaller stand works because the lengths in the list, 6.0 at most, are
    // within its 11.8 in.
    compareUnions(Deserializer(kSmallerStand).deserialize(document->object(), ok), models);
    QVERIFY(ok);
    // Besides the right result, neither an open nor a parse error may have been shown on the way.
    QCOMPARE(messages.openErrors, 0);
    QVERIFY(messages.parseErrors.isEmpty());
}

// Files and JSON need no widgets, so a core application is sufficient.
QTEST_GUILESS_MAIN(TestProgramJson)
#include "tst_programjson.moc"
