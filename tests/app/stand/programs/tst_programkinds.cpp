/*
 * Checks how the stand's enums for programs, actions, stop conditions and cycle modes convert to
 * and from numbers, document texts, short codes and display texts. The table-driven tests come in
 * pairs: a data function fills named columns and rows, then Qt Test runs the matching slot once
 * per row, which fetches the columns and compares the results. The remaining slots check fixed
 * values directly. Display texts depend on the translator installed in the application, so the
 * expected English texts hold only while none is installed; the one test that installs a
 * translator also takes it out again.
 */
#include "app/stand/programs/Action.h"
#include "app/stand/programs/App.h"
#include "app/stand/programs/CycleAppMode.h"
#include "app/stand/programs/StopCondition.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

using namespace Ryn;
using namespace Ryn::Stand;
using Ryn::Communication::Stand::Quantity;

class TestProgramKinds : public QObject {
    Q_OBJECT

private slots:
    // The "_data" suffix ties this table to appNumbers(). Renaming one of the pair without the
    // other leaves the test without its rows, and its QFETCH calls fail.
    void appNumbers_data();
    void appNumbers();
    void appJsonTexts_data();
    void appJsonTexts();
    void forEachAppVisitsTheFourProgramsInOrder();
    void actionTexts_data();
    void actionTexts();
    void stopConditions_data();
    void stopConditions();
    void stopConditionLookupsAreExact();
    void cycleModes();
    void displayTextsFollowTheLanguage();
};

void TestProgramKinds::appNumbers_data()
{
    // Column names and types must match the QFETCH lines in appNumbers(), because the lookup is by
    // string at run time and the compiler can't catch a mismatch.
    QTest::addColumn<int>("index");
    QTest::addColumn<App>("fromProfileIndex");
    QTest::addColumn<App>("fromIndex");
    QTest::addColumn<bool>("profile");
    QTest::addColumn<bool>("stepList");

    QTest::newRow("0") << 0 << App::Peak << App::Peak << true << false;
    QTest::newRow("1") << 1 << App::Cycle << App::Cycle << true << false;
    QTest::newRow("2") << 2 << App::Step << App::Step << true << true;
    QTest::newRow("3") << 3 << App::Advanced << App::Advanced << true << true;
    QTest::newRow("4") << 4 << App::Manual << App::Manual << false << false;
    // From here on the two conversions part: 5 is outside 0 to 4, so the profile lookup falls back
    // to Manual while the plain lookup gives Unknown. The rows for -1 and 100 hold the same rule
    // on both sides of the range.
    QTest::newRow("5") << 5 << App::Manual << App::Unknown << false << false;
    QTest::newRow("-1") << -1 << App::Manual << App::Unknown << false << false;
    QTest::newRow("100") << 100 << App::Manual << App::Unknown << false << false;
}

void TestProgramKinds::appNumbers()
{
    QFETCH(int, index);
    QFETCH(App, fromProfileIndex);
    QFETCH(App, fromIndex);
    QFETCH(bool, profile);
    QFETCH(bool, stepList);

    QCOMPARE(appFromProfileIndex(index), fromProfileIndex);
    QCOMPARE(appFromIndex(index), fromIndex);
    // Both predicates are asked about the plain lookup's result, so row 5 tests Unknown, not the
    // Manual fallback. Step and Advanced are the rows where both are true.
    QCOMPARE(isProfileApp(fromIndex), profile);
    QCOMPARE(isStepApp(fromIndex), stepList);
}

void TestProgramKinds::appJsonTexts_data()
{
    QTest::addColumn<App>("app");
    QTest::addColumn<QString>("text");
    QTest::addColumn<App>("readBack");

    QTest::newRow("Peak") << App::Peak << "Peak" << App::Peak;
    QTest::newRow("Cycle") << App::Cycle << "Cycle" << App::Cycle;
    QTest::newRow("Step") << App::Step << "Step" << App::Step;
    QTest::newRow("Advanced") << App::Advanced << "Advanced" << App::Advanced;
    // Manual has no document text, so it does not survive a round trip.
    QTest::newRow("Manual") << App::Manual << "Unknown" << App::Unknown;
    QTest::newRow("Unknown") << App::Unknown << "Unknown" << App::Unknown;
    // The number 9 matches no listed program, so this row needs a fallback in the writer as well
    // as in the reader.
    QTest::newRow("out of range") << static_cast<App>(9) << "Unknown" << App::Unknown;
}

void TestProgramKinds::appJsonTexts()
{
    QFETCH(App, app);
    QFETCH(QString, text);
    QFETCH(App, readBack);

    QCOMPARE(appToJsonText(app), text);
    QCOMPARE(appFromJsonText(text), readBack);
    // Matching is case-sensitive: the row for Peak looks up "peak" and must get Unknown.
    QCOMPARE(appFromJsonText(text.toLower()), App::Unknown);
    QCOMPARE(appFromJsonText(QStringLiteral("Manual")), App::Unknown);
    QCOMPARE(appFromJsonText(QString()), App::Unknown);
}

void TestProgramKinds::forEachAppVisitsTheFourProgramsInOrder()
{
    QList<App> visited;
    forEachApp([&visited](App app) { visited << app; });
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(visited, (QList<App>{App::Peak, App::Cycle, App::Step, App::Advanced}));
    // An empty callback is not skipped quietly: calling an empty std::function throws, and the
    // exception must reach the caller.
    QVERIFY_EXCEPTION_THROWN(forEachApp(std::function<void(App)>()), std::bad_function_call);
}

void TestProgramKinds::actionTexts_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("vertical");
    QTest::addColumn<QString>("horizontal");
    QTest::addColumn<QString>("jsonText");
    QTest::addColumn<Direction>("direction");

    // One action has two display texts, chosen by the flag in actionTexts(): true gives the
    // vertical wording, false the horizontal. The document text is the same for both.
    QTest::newRow("move UL") << Action::MoveUpLeft << "Move up" << "Move left" << "Move UL"
                             << Direction::UpLeft;
    QTest::newRow("move DR") << Action::MoveDownRight << "Move down" << "Move right" << "Move DR"
                             << Direction::DownRight;
    QTest::newRow("hold") << Action::Hold << "Hold" << "Hold" << "Hold" << Direction::Unknown;
    QTest::newRow("const force") << Action::ConstForce << "Const force" << "Const force"
                                 << "Const Force" << Direction::Unknown;
    QTest::newRow("unknown") << Action::Unknown << "Action unknown" << "Action unknown" << "Unknown"
                             << Direction::Unknown;
}

void TestProgramKinds::actionTexts()
{
    QFETCH(Action, action);
    QFETCH(QString, vertical);
    QFETCH(QString, horizontal);
    QFETCH(QString, jsonText);
    QFETCH(Direction, direction);

    QCOMPARE(actionDisplayText(action, true), vertical);
    QCOMPARE(actionDisplayText(action, false), horizontal);
    QCOMPARE(actionToJsonText(action), jsonText);
    QCOMPARE(actionFromJsonText(jsonText), action);
    QCOMPARE(actionDirection(action), direction);
    // The list form keeps order and repeats: the "hold" row passes Hold twice and expects two
    // entries.
    QCOMPARE(actionDisplayTexts({action, Action::Hold}, false), (QStringList{horizontal, "Hold"}));
}

void TestProgramKinds::stopConditions_data()
{
    QTest::addColumn<StopCondition>("condition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<Quantity>("quantity");

    QTest::newRow("time") << StopCondition::Time << "Time" << "U" << Quantity::Time;
    QTest::newRow("travel") << StopCondition::Travel << "Travel" << "I" << Quantity::Length;
    QTest::newRow("position") << StopCondition::Position << "Position" << "P" << Quantity::Length;
    QTest::newRow("force greater") << StopCondition::ForceGreater << "Force greater" << "G" << Quantity::Force;
    QTest::newRow("force smaller") << StopCondition::ForceSmaller << "Force smaller" << "S" << Quantity::Force;
    // A sample break has no threshold to measure, hence Quantity::None, yet it still has a text
    // and a code of its own.
    QTest::newRow("sample break") << StopCondition::SampleBreak << "Sample break" << "B" << Quantity::None;
    QTest::newRow("const force") << StopCondition::ConstForce << "Const force" << "F" << Quantity::Force;
}

void TestProgramKinds::stopConditions()
{
    QFETCH(StopCondition, condition);
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(Quantity, quantity);

    QCOMPARE(stopConditionDisplayText(condition), text);
    // One column serves both calls because the display text equals the document text while no
    // translator is installed.
    QCOMPARE(stopConditionToJsonText(condition), text);
    QCOMPARE(stopConditionFromJsonText(text), condition);
    QCOMPARE(stopConditionToCode(condition), code);
    QCOMPARE(stopConditionFromCode(code), condition);
    QCOMPARE(stopConditionQuantity(condition), quantity);
}

void TestProgramKinds::stopConditionLookupsAreExact()
{
    const StopCondition unknown = StopCondition::Unknown;
    const auto beyond = static_cast<StopCondition>(8);

    // Unknown has a document text of its own, whereas a value outside the enum, such as 8, is
    // written as "Unknown". For display both give "Condition unknown".
    QCOMPARE(stopConditionToJsonText(unknown), QStringLiteral("Condition unknown"));
    QCOMPARE(stopConditionToJsonText(beyond), QStringLiteral("Unknown"));
    QCOMPARE(stopConditionFromJsonText(QStringLiteral("Condition unknown")), unknown);
    QCOMPARE(stopConditionFromJsonText(QStringLiteral("time")), unknown);
    QCOMPARE(stopConditionDisplayText(unknown), QStringLiteral("Condition unknown"));
    QCOMPARE(stopConditionDisplayText(beyond), QStringLiteral("Condition unknown"));
    QVERIFY(stopConditionToCode(unknown).isEmpty());
    QCOMPARE(stopConditionFromCode(QStringLiteral("u")), unknown);
    QCOMPARE(stopConditionFromCode(QString()), unknown);
    QCOMPARE(stopConditionQuantity(beyond), Quantity::None);
    QCOMPARE(stopConditionDisplayTexts({StopCondition::Travel, unknown}),
             (QStringList{"Travel", "Condition unknown"}));

    // The action and the stop condition spell "force" differently.
    QCOMPARE(actionFromJsonText(QStringLiteral("Const force")), Action::Unknown);
    QCOMPARE(stopConditionFromJsonText(QStringLiteral("Const force")), StopCondition::ConstForce);
}

void TestProgramKinds::cycleModes()
{
    QCOMPARE(cycleModeToText(CycleAppMode::Time), QStringLiteral("T"));
    QCOMPARE(cycleModeToText(CycleAppMode::CycleCount), QStringLiteral("C"));
    // Unknown is written as a whole word, not a letter, and reads back as Unknown, just as the
    // wrongly cased "c" does.
    QCOMPARE(cycleModeToText(CycleAppMode::Unknown), QStringLiteral("Unknown"));
    QCOMPARE(cycleModeFromText(QStringLiteral("T")), CycleAppMode::Time);
    QCOMPARE(cycleModeFromText(QStringLiteral("C")), CycleAppMode::CycleCount);
    QCOMPARE(cycleModeFromText(QStringLiteral("c")), CycleAppMode::Unknown);
    QCOMPARE(cycleModeFromText(QStringLiteral("Unknown")), CycleAppMode::Unknown);
}

void TestProgramKinds::displayTextsFollowTheLanguage()
{
    QCOMPARE(appDisplayName(App::Unknown), QStringLiteral("Unknown"));
    QCOMPARE(appDisplayName(static_cast<App>(6)), QStringLiteral("Unknown"));

    // Must outlive its installation, since the application keeps only a pointer. If a comparison
    // below fails and returns early, the QTranslator destructor still removes it from the
    // application.
    QTranslator polish;
    // A failed load ends the test here, before anything is installed.
    QVERIFY(polish.load(QStringLiteral(":/i18n/polish.qm")));
    QCoreApplication::installTranslator(&polish);
    // Names must be translated at each call; a table cached by the calls above would still be in
    // English and fail here.
    QCOMPARE(appDisplayName(App::Cycle), QStringLiteral("Cykle"));
    QCOMPARE(appDisplayName(App::Manual), QStringLiteral("Ręczny"));
    QCOMPARE(actionDisplayText(Action::MoveDownRight, true), QStringLiteral("Ruch w dół"));
    QCOMPARE(actionDisplayText(Action::ConstForce, true), QStringLiteral("Stała siła"));
    QCOMPARE(stopConditionDisplayText(StopCondition::SampleBreak), QStringLiteral("Zerwanie próbki"));
    // Document texts never follow the language.
    QCOMPARE(appToJsonText(App::Peak), QStringLiteral("Peak"));
    QCOMPARE(stopConditionToJsonText(StopCondition::SampleBreak), QStringLiteral("Sample break"));
    QCoreApplication::removeTranslator(&polish);

    // English has to return as soon as the translator is gone.
    QCOMPARE(appDisplayName(App::Peak), QStringLiteral("Peak"));
}

// Creates a QCoreApplication without a GUI, which is enough for installing translators.
QTEST_GUILESS_MAIN(TestProgramKinds)
#include "tst_programkinds.moc"
