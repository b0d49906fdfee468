/*
 * Checks the text form of stand profiles in both directions. ProfileWriter turns an AppModelUnion
 * into a list of profile fields and a list of steps, and parseProfileParameters builds a model
 * from such fields and step lines. The helpers flatten the writer's output into one text, so that
 * a data row can state it as a string, and four model builders supply inputs and expected values.
 * The stand flag chooses between the letters U/D and L/R for a direction; the round trip runs with
 * both values, as the parser has to read either pair.
 */
#include "app/communication/stand/ProfileFieldConversions.h"
#include "app/communication/stand/ProfileParser.h"
#include "app/communication/stand/ProfileWriter.h"
#include "app/stand/programs/AppModelUnion.h"

#include <QTest>

using namespace Ryn;
using namespace Ryn::Stand;
using namespace Ryn::Communication::Stand;
using ByteList = QList<QByteArray>;

namespace {

QByteArray joined(const ByteList& fields)
{
    QByteArray text;
    for (int i = 0; i < fields.size(); ++i)
        text += (i ? "," : "") + fields.at(i);
    return text;
}

// The profile line and the step lines, ";" between them.
QByteArray written(const AppModelUnion& models, bool standFlag)
{
    // write() has to run before the two getters, which hand out what it produced.
    ProfileWriter writer(standFlag);
    writer.write(models);
    QByteArray text = joined(writer.profileParameters());
    for (const ByteList& step : writer.stepParameters())
        text += ";" + joined(step);
    return text;
}

// The values exercise number and text formatting: 2.0 / 3.0 is written as 0.666667, 1000000 as
// 1e+06, and the id holds a letter outside ASCII.
PeakApp peak()
{
    PeakApp m;
    m.setId(QStringLiteral("Peak é"));
    m.setUnitSystem(UnitSystem::Imperial);
    m.setReferencePosition(0.5);
    m.setSpeed(2.0 / 3.0);
    m.setDistance(1000000);
    m.setLoadStop(12.5);
    m.setDirection(Direction::UpLeft);
    m.setAutoReturn(true);
    return m;
}

// The numbers all differ, so two swapped fields would show in the written line. The unit system is
// left at its default, which comes out as M.
CycleApp cycle()
{
    CycleApp m;
    m.setId(QStringLiteral("C1"));
    m.setReferencePosition(10);
    m.setSpeedUp(100);
    m.setSpeedDown(50.25);
    m.setDistance(20);
    m.setLoadStop(300);
    m.setDirection(Direction::DownRight);
    m.setAutoReturn(false);
    m.setBreakStop(true);
    m.setHoldTimeEnd(3);
    m.setHoldTimeReference(4);
    m.setMode(CycleAppMode::Time);
    m.setTime(60);
    m.setCycleCount(7);
    return m;
}

StepApp step()
{
    StepApp m;
    m.setId(QStringLiteral("S"));
    m.setStepCount(2);
    m.setCycleCount(5);
    m.setStep(0, NormalStep(100, 20, 0, Direction::DownRight, 1.5, UnitSystem::Metric));
    m.setStep(1, NormalStep(50, 10, 200, Direction::UpLeft, 0, UnitSystem::Metric));
    return m;
}

AdvancedApp advanced()
{
    AdvancedApp m;
    m.setId(QStringLiteral("A"));
    m.setUnitSystem(UnitSystem::Imperial);
    m.setStepCount(3);
    m.setAutoReturn(true);
    const UnitSystem us = UnitSystem::Imperial;
    m.setStep(0, AdvancedStep::makeMove(us, Direction::UpLeft, 4, StopCondition::Position, 2.5));
    m.setStep(1, AdvancedStep::makeHold(us, 2.5));
    m.setStep(2, AdvancedStep::makeConstForce(us, 10, 100, 5));
    return m;
}

} // namespace

class TestProfileCodec : public QObject
{
    Q_OBJECT

private slots:
    void writing_data();
    void writing();
    void parsing_data();
    void parsing();
    void invalidListsGiveTheDefaults_data();
    void invalidListsGiveTheDefaults();
    void programWithoutProfilesLeavesTheOutputAlone();
    void writeThenParseGivesTheModelBack_data();
    void writeThenParseGivesTheModelBack();
    void sendableIds_data();
    void sendableIds();
};

void TestProfileCodec::writing_data()
{
    QTest::addColumn<AppModelUnion>("models");
    QTest::addColumn<bool>("standFlag");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("peak, horizontal stand") << AppModelUnion(peak()) << false
                                            << QByteArray("Peak é,I,0.5,0.666667,1e+06,12.5,L,Y");
    QTest::newRow("peak, vertical stand") << AppModelUnion(peak()) << true
                                          << QByteArray("Peak é,I,0.5,0.666667,1e+06,12.5,U,Y");
    QTest::newRow("cycle") << AppModelUnion(cycle()) << true
                           << QByteArray("C1,M,10,100,50.25,20,300,D,N,Y,3,4,T,60,7");
    // Unknown enum values are written as the word Unknown in the place of the letter, and the line
    // keeps its field count.
    CycleApp unknownMode = cycle();
    unknownMode.setMode(CycleAppMode::Unknown);
    unknownMode.setUnitSystem(UnitSystem::Unknown);
    QTest::newRow("cycle, unknown letters") << AppModelUnion(unknownMode) << false
                                            << QByteArray("C1,Unknown,10,100,50.25,20,300,R,N,Y,3,4,Unknown,60,7");
    QTest::newRow("step") << AppModelUnion(step()) << false
                          << QByteArray("S,M,0,5,2,N,N;100,20,0,R,1.5;50,10,200,L,0");
    // The third field of a step tells its kind: P is a move that ends at a position, U a hold and
    // F a constant force. makeConstForce(us, 10, 100, 5) becomes 100,5,F,10, so its first number
    // is written last.
    QTest::newRow("advanced") << AppModelUnion(advanced()) << true
                              << QByteArray("A,I,0,1,3,Y,N;4,U,P,2.5;0,D,U,2.5;100,5,F,10");
}

void TestProfileCodec::writing()
{
    QFETCH(AppModelUnion, models);
    QFETCH(bool, standFlag);
    QFETCH(QByteArray, text);
    QCOMPARE(written(models, standFlag), text);
    QCOMPARE(joined(profileParameterList(models, standFlag)), text.split(';').first());
}

void TestProfileCodec::parsing_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<ByteList>("fields");
    QTest::addColumn<ByteList>("steps");
    QTest::addColumn<QByteArray>("rewritten");  // the parsed model written again

    // The two-letter directions are accepted on reading, but the writer gives one letter back: UL
    // returns as U and DR as D when the flag is set.
    QTest::newRow("peak reads UL") << int(App::Peak)
                                   << ByteList{"p", "M", "1", "2", "3", "4", "UL", "N"}
                                   << ByteList{} << QByteArray("p,M,1,2,3,4,U,N");
    QTest::newRow("cycle reads DR and C")
        << int(App::Cycle)
        << ByteList{"c", "I", "1", "2", "3", "4", "5", "DR", "Y", "N", "6", "7", "C", "8", "9"}
        << ByteList{} << QByteArray("c,I,1,2,3,4,5,D,Y,N,6,7,C,8,9");
    // The explicit length 6 keeps the NUL and the four letters after it in the array; a plain
    // literal would stop at the 4 and test nothing.
    QTest::newRow("a field ends at a NUL byte")
        << int(App::Peak) << ByteList{"p", "M", "1", "2", "3", QByteArray("4\0junk", 6), "D", "N"}
        << ByteList{} << QByteArray("p,M,1,2,3,4,D,N");
    // The L of the second step returns as U, because the model keeps a direction and not the
    // letter, and parsing() writes with the flag set.
    QTest::newRow("step steps in reply order")
        << int(App::Step) << ByteList{"s", "M", "0", "1", "2", "Y", "N"}
        << ByteList{"10,1,0,D,0.5", "20,2,5,L,0"} << QByteArray("s,M,0,1,2,Y,N;10,1,0,D,0.5;20,2,5,U,0");
    QTest::newRow("advanced hold, move and constant force")
        << int(App::Advanced) << ByteList{"a", "M", "0", "1", "3", "N", "N"}
        << ByteList{"0,D,U,2.5", "0,D,I,2.5", "100,5,F,10"}
        << QByteArray("a,M,0,1,3,N,N;0,D,U,2.5;0,D,I,2.5;100,5,F,10");
}

void TestProfileCodec::parsing()
{
    QFETCH(int, app);
    QFETCH(ByteList, fields);
    QFETCH(ByteList, steps);
    QFETCH(QByteArray, rewritten);

    AppModelUnion out;
    QVERIFY(parseProfileParameters(out, App(app), fields, steps));
    QCOMPARE(out.currentApp(), App(app));
    QCOMPARE(written(out, true), rewritten);
    if (App(app) == App::Advanced) {
        const AdvancedApp model = out.advanced();
        QCOMPARE(model.step(0).action(), Action::Hold);
        // A step line names no unit: the Metric expected here comes from the M in the profile
        // fields.
        QCOMPARE(model.step(1), AdvancedStep::makeMove(UnitSystem::Metric, Direction::DownRight, 0,
                                                       StopCondition::Travel, 2.5));
        QCOMPARE(model.step(2), AdvancedStep::makeConstForce(UnitSystem::Metric, 10, 100, 5));
    }
}

// The last column is the program that must be current after the failure: a failed step or advanced
// profile leaves Peak, while the peak and cycle rows keep their own.
void TestProfileCodec::invalidListsGiveTheDefaults_data()
{
    QTest::addColumn<int>("app");
    QTest::addColumn<ByteList>("fields");
    QTest::addColumn<ByteList>("steps");
    QTest::addColumn<int>("defaultApp");

    const ByteList peakFields{"p", "M", "1", "2", "3", "4", "D", "N"};
    const ByteList cycleFields{"c", "M", "1", "2", "3", "4", "5", "D", "Y", "N", "6", "7", "C", "8", "9"};
    const ByteList stepHeader{"s", "M", "0", "1", "2", "Y", "N"};
    const auto with = [](ByteList list, int i, const QByteArray& value) {
        list[i] = value;
        return list;
    };
    const int peak = int(App::Peak);
    QTest::newRow("peak of 7 fields") << peak << peakFields.mid(0, 7) << ByteList{} << peak;
    QTest::newRow("peak of 9 fields") << peak << peakFields + ByteList{"x"} << ByteList{} << peak;
    QTest::newRow("peak direction") << peak << with(peakFields, 6, "X") << ByteList{} << peak;
    // Letters are matched with their case: m is no M, and in the next row y is no Y.
    QTest::newRow("peak unit") << peak << with(peakFields, 1, "m") << ByteList{} << peak;
    QTest::newRow("peak yes/no") << peak << with(peakFields, 7, "y") << ByteList{} << peak;
    // The fields arrive already split, so "1,5" is one field here, and a decimal comma makes it no
    // number.
    QTest::newRow("peak number") << peak << with(peakFields, 3, "1,5") << ByteList{} << peak;
    QTest::newRow("peak speed not a number") << peak << with(peakFields, 3, "nan") << ByteList{}
                                             << peak;
    const int cycle = int(App::Cycle);
    QTest::newRow("cycle mode") << cycle << with(cycleFields, 12, "Z") << ByteList{} << cycle;
    QTest::newRow("cycle negative hold time")
        << cycle << with(cycleFields, 10, "-1") << ByteList{} << cycle;
    QTest::newRow("cycle count not an integer")
        << cycle << with(cycleFields, 14, "9.5") << ByteList{} << cycle;
    const int step = int(App::Step);
    QTest::newRow("negative step count") << step << with(stepHeader, 4, "-1")
                                         << ByteList{"10,1,0,D,0.5"} << peak;
    // One bad step discards the whole profile, the valid first step included.
    QTest::newRow("second step of four fields")
        << step << stepHeader << ByteList{"10,1,0,D,0.5", "10,1,0,D"} << peak;
    QTest::newRow("step header of 6 fields") << step << stepHeader.mid(0, 6) << ByteList{} << peak;
    const int advanced = int(App::Advanced);
    QTest::newRow("advanced stop letter") << advanced << stepHeader << ByteList{"1,D,Q,2"} << peak;
    QTest::newRow("advanced constant force tolerance")
        << advanced << stepHeader << ByteList{"100,x,F,10"} << peak;
    QTest::newRow("advanced move direction") << advanced << stepHeader << ByteList{"1,X,I,2"}
                                             << peak;
}

void TestProfileCodec::invalidListsGiveTheDefaults()
{
    QFETCH(int, app);
    QFETCH(ByteList, fields);
    QFETCH(ByteList, steps);
    QFETCH(int, defaultApp);

    // Starts from a filled cycle, so the defaults must really be written over it; in the cycle
    // rows the current program alone would not show whether the old values were cleared.
    AppModelUnion out(cycle());
    QVERIFY(!parseProfileParameters(out, App(app), fields, steps));
    QCOMPARE(out.currentApp(), App(defaultApp));
    QCOMPARE(out.peak(), PeakApp());
    QCOMPARE(out.cycle(), CycleApp());
    QCOMPARE(out.step(), StepApp());
    QCOMPARE(out.advanced(), AdvancedApp());
}

// False has two meanings for a caller: after bad fields the output holds defaults, but for a
// program without profiles it is untouched.
void TestProfileCodec::programWithoutProfilesLeavesTheOutputAlone()
{
    AppModelUnion out(cycle());
    QVERIFY(!parseProfileParameters(out, App::Manual, {"x"}, {}));
    QCOMPARE(out.currentApp(), App::Cycle);
    QCOMPARE(out.cycle(), cycle());
}

void TestProfileCodec::writeThenParseGivesTheModelBack_data()
{
    QTest::addColumn<AppModelUnion>("models");
    QTest::newRow("peak") << AppModelUnion(peak());
    QTest::newRow("cycle") << AppModelUnion(cycle());
    QTest::newRow("step") << AppModelUnion(step());
    QTest::newRow("advanced") << AppModelUnion(advanced());
}

void TestProfileCodec::writeThenParseGivesTheModelBack()
{
    QFETCH(AppModelUnion, models);
    for (bool standFlag : {false, true}) {
        ProfileWriter writer(standFlag);
        writer.write(models);
        ByteList steps;
        // The writer gives a step as a list of fields and the parser wants it as one comma-joined
        // line, while the profile fields pass as a list on both sides.
        for (const ByteList& step : writer.stepParameters())
            steps.append(joined(step));
        AppModelUnion out;
        QVERIFY(parseProfileParameters(out, models.currentApp(), writer.profileParameters(), steps));
        QCOMPARE(out.currentApp(), models.currentApp());
        switch (models.currentApp()) {
        case App::Peak: {
            // 2.0 / 3.0 cannot survive the six digits, so the expected speed is replaced; 1e+06
            // reads back as exactly 1000000.
            PeakApp expected = models.peak();
            expected.setSpeed(0.666667);  // six significant digits
            QCOMPARE(out.peak(), expected);
            break;
        }
        case App::Cycle: QCOMPARE(out.cycle(), models.cycle()); break;
        case App::Step: QCOMPARE(out.step(), models.step()); break;
        default: QCOMPARE(out.advanced(), models.advanced()); break;
        }
    }
}

// An id is written as one field of a request such as SetProfile(P,1,Probe 1,M,0,10). A comma in it
// would start the next field, a closing parenthesis would end the list, and a line end would begin
// another command, as in the row with Reset(). An empty id is allowed.
void TestProfileCodec::sendableIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("sendable");
    QTest::newRow("plain") << QStringLiteral("Probe 3 / ąę") << true;
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("comma") << QStringLiteral("a,b") << false;
    QTest::newRow("parenthesis") << QStringLiteral("a)") << false;
    QTest::newRow("opening parenthesis") << QStringLiteral("(a") << false;
    QTest::newRow("line end") << QStringLiteral("a\r\nReset()") << false;
    QTest::newRow("tab") << QStringLiteral("a\tb") << false;
    // A single NUL character, unlike the empty id above; a parsed field would end at it.
    QTest::newRow("NUL") << QString(QChar(0)) << false;
}

void TestProfileCodec::sendableIds()
{
    QFETCH(QString, id);
    QFETCH(bool, sendable);
    QCOMPARE(isSendableProfileId(id), sendable);
}

QTEST_GUILESS_MAIN(TestProfileCodec)
#include "tst_profilecodec.moc"
