/*
 * Saves runs as CSV and loads files into a run, and checks both ends: the header and numbers as
 * bytes, and the rows, decimals, units, peak and metadata as the run holds them. A refused file
 * has to leave the run without rows and queue one box that gives the reason. Files come from
 * standFile or from a saved run and are then loaded through a StandRunBench. The cases share one
 * temporary directory, one box recorder and one set of CSV settings, and init() puts recorder and
 * settings back before each of them.
 */
#include "app/measurement/stand/StandCsvInfo.h"
#include "app/measurement/stand/StandTableRecord.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "tests/app/measurement/stand/StandRunTestSupport.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/IsolatedSettings.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <limits>

using Common::Communication::DoubleWithAccuracy;

namespace {

// Puts a file together as the loader reads it: metadata, an empty line, "#" with the header, then
// the rows. Without metadata the file begins at the "#". The metadata must come without a final
// line break, since two are added here, while the rows bring their own. Nothing is checked, so a
// case can pass in any broken line.
QByteArray standFile(const QByteArray& header, const QByteArray& lines,
                     const QByteArray& metaData = QByteArray())
{
    return (metaData.isEmpty() ? QByteArray() : metaData + "\n\n") + "#" + header + "\n" + lines;
}

} // namespace

class TestStandCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void metadataKeys();
    void writesHeaderAndShortestNumbers_data();
    void writesHeaderAndShortestNumbers();
    void loadsRowsWithTheirDecimals();
    void loadsDistancesAsARunTakesThem_data();
    void loadsDistancesAsARunTakesThem();
    void refusesBadLines_data();
    void refusesBadLines();
    void longLineLeavesTheBoxOnTheScreen();
    void namesAForceGaugeFile_data();
    void namesAForceGaugeFile();
    void marksThePeakRowAgain_data();
    void marksThePeakRowAgain();
    void headerUnitsDecideTheUnitSystem_data();
    void headerUnitsDecideTheUnitSystem();
    void savedRunLoadsBackEqual_data();
    void savedRunLoadsBackEqual();
    void loadsUnderAnySeparatorSettings_data();
    void loadsUnderAnySeparatorSettings();
    void loadStopsLiveResultsUntilTheStandRunsAgain_data();
    void loadStopsLiveResultsUntilTheStandRunsAgain();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // All cases write into this directory, which is removed with the test object. File names
    // mostly carry the tag of the data row so that rows do not share a file.
    QTemporaryDir m_dir;
    RecordingBoxHandler m_boxes;
    // Takes m_boxes in its initialiser and must therefore stay declared after it.
    Common::CsvControllerDeps m_deps{m_boxes};
};

void TestStandCsv::initTestCase()
{
    // Qt Test runs this once before everything else and, if it fails, runs none of the tests,
    // which all write into this directory or share its settings.
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestStandCsv::init()
{
    // Runs before each data row and not just once for each slot. Boxes are counted from zero, and
    // cases that set no separators rely on the ";" and the point given here, whatever the case
    // before them chose.
    m_boxes.requests.clear();
    m_deps.csvSettings().setColumnSeparator({false, ";"});
    m_deps.csvSettings().setDecimalSeparator(Common::CSV::Dot);
}

void TestStandCsv::metadataKeys()
{
    const Ryn::Stand::CSV::MetaData::Info info;
    QStringList keys;
    for (const int id : info.ids())
        keys << info.name(id);
    QCOMPARE(keys, (QStringList{"Author", "Date", "Time", "Title", "Introduction", "Summary",
                                "Header", "Footer", "PeakIndex"}));
    // There are nine names but the last id is 11, so the ids have gaps and must be walked through
    // ids(), not counted up. An id in a gap, such as 8, has an empty name.
    QCOMPARE(info.ids().last(), 11);
    QCOMPARE(info.name(8), QString());
}

void TestStandCsv::writesHeaderAndShortestNumbers_data()
{
    QTest::addColumn<int>("decimal");
    QTest::addColumn<int>("unitSystem");
    QTest::addColumn<QByteArray>("expected");

    // Large and small numbers stay in plain digits: 1234567 and 0.000025, not 1.23457e+06 or
    // 2.5e-05. A value is written as short as it can be, so the 0.0 appended with one decimal
    // becomes "0". Each line, the header included, ends in a separator.
    QTest::newRow("metric, point")
        << int(Common::CSV::Dot) << int(UnitSystem::Metric)
        << QByteArray("#Time [ms];Force [N];Position [mm];Distance [mm];\n0;1.25;10.5;0;\n"
                      "100;2.5;10.75;0.25;\n1000;1234567;12.345678;0.000025;\n");
    // Numbers with a decimal comma stay whole because the columns are parted by ";": "1,25;10,5"
    // is two cells, not four.
    QTest::newRow("metric, comma")
        << int(Common::CSV::Comma) << int(UnitSystem::Metric)
        << QByteArray("#Time [ms];Force [N];Position [mm];Distance [mm];\n0;1,25;10,5;0;\n"
                      "100;2,5;10,75;0,25;\n1000;1234567;12,345678;0,000025;\n");
    // The expected text stops after the header, so this row checks only the unit names.
    QTest::newRow("imperial") << int(Common::CSV::Dot) << int(UnitSystem::Imperial)
                              << QByteArray("#Time [ms];Force [lbf];Position [in];Distance [in];\n");
}

void TestStandCsv::writesHeaderAndShortestNumbers()
{
    QFETCH(int, decimal);
    QFETCH(int, unitSystem);
    QFETCH(QByteArray, expected);

    m_deps.csvSettings().setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
    StandRunBench stand(m_deps);
    stand.run.unitSystem().setUnitSystem(static_cast<unsigned>(unitSystem));
    stand.data().append(0, {1.25, 2}, {10.5, 1}, {0.0, 1});
    stand.data().append(100, {2.5, 1}, {10.75, 2}, {0.25, 2});
    stand.data().append(1000, {1234567.0, 0}, {12.345678, 6}, {0.000025, 6});
    const QString file = path(QStringLiteral("write%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(stand.save(file));
    const QByteArray bytes = fileBytes(file);
    // The metadata comes before the header, so the expected part is looked for inside the file and
    // not compared with the whole of it.
    QVERIFY2(bytes.contains(expected), bytes.constData());
    QVERIFY(bytes.startsWith("Author;\t"));
    // No row was marked as the peak, and the file says so with -1; the key is not left out.
    QVERIFY(bytes.contains("\nPeakIndex;\t-1\n"));
}

void TestStandCsv::loadsRowsWithTheirDecimals()
{
    const QString file = path("load.csv");
    // The decimals come from the text of each cell, and the table shows at least two: 10.5 becomes
    // 10.50 and 1 becomes 1.00. In 1.23457e+03 the five digits after the point count, so the value
    // 1234.57 is shown as 1234.57000.
    QVERIFY(writeBytes(file, standFile("Time [ms];Force [N];Position [mm];Distance [mm];",
                                       "0;1.25;10.5;0;\n100;2.5;10.75;0.25;\n"
                                       "200;1.23457e+03;1;0.5;\n")));
    StandRunBench stand(m_deps);
    QVERIFY(stand.load(file));
    QCOMPARE(stand.rows(),
             (QStringList{"00:00:000|1.25|10.50|0.00", "00:00:100|2.50|10.75|0.25",
                          "00:00:200|1234.57000|1.00|0.50"}));
    QVERIFY(m_boxes.requests.isEmpty());
}

void TestStandCsv::loadsDistancesAsARunTakesThem_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QList<double>>("distances");

    QTest::newRow("going back") << QByteArray("0;1;2;0.5;\n1;1;2;0.4;\n")
                                << QList<double>{0.5, 0.4};
    QTest::newRow("below -1") << QByteArray("0;1;2;-2;\n") << QList<double>{-2};
    // From 1e308 down to the lowest double is a step of about 2.8e308, more than a double can
    // hold, so a check that subtracts one row from the next would meet infinity here. 4.9e-324 is
    // the smallest double above zero and must not turn into 0.
    QTest::newRow("from the largest to the lowest")
        << QByteArray("0;1;2;1e308;\n10;1;2;-1.7976931348623157e308;\n20;1;2;4.9e-324;\n")
        << QList<double>{1e308, -std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min()};
}

// A program run takes the stand's distances as they come, back and below
// zero: its file loads them so.
void TestStandCsv::loadsDistancesAsARunTakesThem()
{
    QFETCH(QByteArray, lines);
    QFETCH(QList<double>, distances);

    const QString file = path(QStringLiteral("distances%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(writeBytes(file, standFile("Time [ms];Force [N];Position [mm];Distance [mm];", lines)));
    StandRunBench stand(m_deps);
    // value(0) gives an empty request when no box was queued; first() would need one to be there,
    // and this message is built even when the load succeeds.
    QVERIFY2(stand.load(file), qPrintable(m_boxes.requests.value(0).text));
    QList<double> loaded;
    for (int row = 0; row < stand.data().count(); ++row)
        loaded << stand.data().distance(row);
    QCOMPARE(loaded, distances);
}

void TestStandCsv::refusesBadLines_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("reason");

    // Every refused line holds "<", "&" and "%1": the box shows them as
    // written, and the reason's own "<br>" as line breaks.
    const QByteArray metric = "Time [ms];Force [N];Position [mm];Distance [mm];";
    // The separator after 2.5 leaves an empty third cell, and a short line counts it: got 3. A
    // line that is too long is counted without it: "100,2,5,11,5,0," in the last row gives 6.
    QTest::newRow("three cells") << metric << QByteArray("0;1;2;3;\n<&%1;2.5;\n")
        << "Invalid fields count: expected 4, got 3";
    // Here the empty cell after the last separator is the fourth, so the count is right and it is
    // the distance that cannot be read.
    QTest::newRow("last value empty") << metric << QByteArray("300;2.5;11.5;\n")
        << "Could not parse distance: ";
    QTest::newRow("time") << metric << QByteArray("0;1;2;3;\nx<&%1;1;2;3;\n")
        << "Could not parse time: x&lt;&amp;%1";
    // Each time is held against the row before it, here 100 after 200, and the box shows both in
    // the table's format. The text behind the fourth cell does not change the reason given.
    QTest::newRow("time goes back") << metric << QByteArray("200;1;2;3;\n100;1;2;3;<&%1\n")
        << "Time has value which is smaller than previous record:<br>"
           "previous = 00:00:200,<br>current = 00:00:100";
    QTest::newRow("force") << metric << QByteArray("0;f<&%1;2;3;\n")
        << "Could not parse force: f&lt;&amp;%1";
    QTest::newRow("position") << metric << QByteArray("0;1;p<&%1;3;\n")
        << "Could not parse position: p&lt;&amp;%1";
    QTest::newRow("distance") << metric << QByteArray("0;1;2;d<&%1;\n")
        << "Could not parse distance: d&lt;&amp;%1";
    // "-inf" is text that number parsers commonly accept, so it has to be refused by itself. The
    // lowest finite double does load, as the distance cases above show.
    QTest::newRow("distance not finite") << metric << QByteArray("0;1;2;3;\n1;1;2;-inf;<&%1\n")
        << "Could not parse distance: -inf";
    // The units of force, position and distance are judged together and listed in that order. Only
    // N with mm or lbf with in makes a known set, so kN is refused although the millimetres beside
    // it are fine.
    QTest::newRow("kilonewtons") << QByteArray("Time [ms];Force [kN];Position [mm];Distance [mm];")
                                 << QByteArray("0;1;2;3;<&%1\n")
        << "Unsupported units in the file header: kN, mm, mm";
    QTest::newRow("mixed units") << QByteArray("Time [ms];Force [N];Position [in];Distance [mm];")
                                 << QByteArray("0;1;2;3;\n")
        << "Unsupported units in the file header: N, in, mm";
    // One missing unit is refused and shows as the gap in "N, , mm". A header with no units at all
    // is another matter: it loads and keeps the run's units.
    QTest::newRow("one column without unit")
        << QByteArray("Time [ms];Force [N];Position;Distance [mm];") << QByteArray("0;1;2;3;\n")
        << "Unsupported units in the file header: N, , mm";
    QTest::newRow("units with markup")
        << QByteArray("Time [ms];Force [<&%1>];Position [mm];Distance [mm];")
        << QByteArray("0;1;2;3;<&%1\n")
        << "Unsupported units in the file header: &lt;&amp;%1&gt;, mm, mm";
    // The header tells the comma; 2.5 would load as 2 and its 5 be lost.
    QTest::newRow("decimal comma in comma columns")
        << QByteArray("Time [ms],Force [N],Position [mm],Distance [mm],")
        << QByteArray("0,1,2,3,\n100,2,5,11,5,0,\n")
        << "Invalid fields count: expected 4, got 6<br>The line holds values beyond the file's "
           "columns. A file written with a decimal comma and a comma as column separator splits "
           "each number in two: load it with the separators it was written with.";
}

void TestStandCsv::refusesBadLines()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, lines);
    QFETCH(QString, reason);

    const QString file = path(QStringLiteral("bad%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(writeBytes(file, standFile(header, lines)));
    StandRunBench stand(m_deps);
    // Several rows put a good line such as "0;1;2;3;" before the bad one, so the refusal also
    // comes when a row has already been read.
    QCOMPARE(stand.load(file), false);
    // Not even the rows before the refused line replace the run.
    QVERIFY(stand.data().isEmpty());
    verifyRefusalBox(m_boxes.requests, lines, reason, file);
}

// A line of 6000 words in its force cell: the box quotes the line and the
// cell by their starts and lengths, and stands within a 768 px screen.
void TestStandCsv::longLineLeavesTheBoxOnTheScreen()
{
    // "word " has 5 characters, so the cell has 5 * 6000 = 30000. The line adds "100;" in front
    // and ";2;3;" behind, 4 + 5 more, which makes the 30009 the box has to name.
    const QByteArray words = QByteArray("word ").repeated(6000);
    const QString file = path(QStringLiteral("words.csv"));
    QVERIFY(writeBytes(file, standFile("Time [ms];Force [N];Position [mm];Distance [mm];",
                                       "0;1;2;3;\n100;" + words + ";2;3;\n")));
    StandRunBench stand(m_deps);
    QVERIFY(!stand.load(file));
    QCOMPARE(m_boxes.requests.size(), 1);
    const QString shown = RecordingBoxHandler::shownText(m_boxes.requests.first());
    QVERIFY2(shown.contains(QString::fromUtf8("… (30009 characters)"))
                 && shown.contains(QString::fromUtf8("… (30000 characters)"))
                 && shown.size() < 400,
             qPrintable(shown));

    // The recorder only keeps the request, so a real box is built from its text to be measured.
    // The text holds markup such as "<br>", hence the rich text format.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Morvane"), m_boxes.requests.first().text);
    box.setTextFormat(Qt::RichText);
    box.show();
    // The window frame has its final size only once the window is on the screen, and
    // frameGeometry() includes that frame.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(box.frameGeometry().height() < 768, qPrintable(QString::number(box.height())));
}

void TestStandCsv::namesAForceGaugeFile_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("reason");

    QTest::newRow("English") << QString()
                             << "This is a force gauge's result file: load it on the Force gauge page.";
    QTest::newRow("Polish") << ":/i18n/polish.qm"
                            << QString::fromUtf8("To jest plik wyników siłomierza: załaduj go na "
                                                 "stronie Siłomierz.");
}

// A file the gauge page saved, as it stands on the disk, offered to the stand
// page: the box says what the file is, not which units its header lacks.
void TestStandCsv::namesAForceGaugeFile()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, reason);

    QTranslator translator;
    // The English row names no catalogue, so the source texts are shown as they are.
    if (!catalogue.isEmpty()) {
        QVERIFY(translator.load(catalogue));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    const QByteArray lines = "00:00:000;1.25;\n00:00:100;2.5;\n";
    const QString file = path(QStringLiteral("gauge.csv"));
    QVERIFY(writeBytes(file, standFile("Time [mm:ss:zzz];Force [N];", lines,
                                       "Author;\tA\nTitle;\tGauge run")));
    StandRunBench stand(m_deps);
    const bool loaded = stand.load(file);
    // The box text was made during the load, so the translator is needed no longer. It goes before
    // the checks because a failed one returns at once, and later cases expect English. Removing
    // one that was never installed does no harm.
    QCoreApplication::removeTranslator(&translator);

    QVERIFY(!loaded);
    QVERIFY(stand.data().isEmpty());
    QCOMPARE(m_boxes.requests.size(), 1);
    // The reason has to stand on a line of its own and be followed only by the file's path, so no
    // second reason about units can come after it.
    QVERIFY2(m_boxes.requests.first().text.endsWith(QStringLiteral("<br>") + reason
                                                    + QStringLiteral("<br><br>") + file),
             qPrintable(m_boxes.requests.first().text));
}

void TestStandCsv::marksThePeakRowAgain_data()
{
    QTest::addColumn<QByteArray>("metaData");
    QTest::addColumn<int>("peak");

    QTest::newRow("row 3") << QByteArray("PeakIndex;\t3") << 3;
    // Row 0 is a real peak; only a negative index means that there is none.
    QTest::newRow("row 0") << QByteArray("PeakIndex;\t0") << 0;
    QTest::newRow("none") << QByteArray("PeakIndex;\t-1") << -1;
    QTest::newRow("no key") << QByteArray("Author;\tA") << -1;
    // Text that is not a number has to end as -1. The 0 that QString::toInt returns on failure
    // would mark the first row.
    QTest::newRow("no number") << QByteArray("PeakIndex;\tabc") << -1;
    // Ten rows have the indexes 0 to 9, so 10 is the first that names no row. The context keeps
    // the number as it was read, and no row turns red.
    QTest::newRow("past the rows") << QByteArray("PeakIndex;\t10") << 10;
}

void TestStandCsv::marksThePeakRowAgain()
{
    QFETCH(QByteArray, metaData);
    QFETCH(int, peak);

    QByteArray lines;
    for (int row = 0; row < 10; ++row)
        lines += QByteArray::number(row * 100) + ";1;2;3;\n";
    const QString file = path(QStringLiteral("peak%1.csv").arg(QTest::currentDataTag()));
    // The title stands on the line after the case's own key, so it also shows that an unreadable
    // peak does not stop the reading of the metadata.
    QVERIFY(writeBytes(file, standFile("Time [ms];Force [N];Position [mm];Distance [mm];", lines,
                                       metaData + "\nTitle;\tRun 7")));
    StandRunBench stand(m_deps);
    QVERIFY(stand.load(file));
    QCOMPARE(stand.run.runContext().peakIndex(), peak);
    QCOMPARE(stand.run.runContext().context().title, QStringLiteral("Run 7"));
    QList<int> red;
    for (int row = 0; row < stand.data().count(); ++row) {
        if (stand.data().model().isSpecial(row))
            red << row;
    }
    // At most one row is marked, and only when the index lies within the ten rows; -1 and 10 both
    // leave the list empty.
    QCOMPARE(red, peak >= 0 && peak < 10 ? QList<int>{peak} : QList<int>{});
}

void TestStandCsv::headerUnitsDecideTheUnitSystem_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<QString>("forceLabel");

    QTest::newRow("newtons on an imperial run")
        << QByteArray("Time [ms];Force [N];Position [mm];Distance [mm];") << int(UnitSystem::Imperial)
        << int(UnitSystem::Metric) << "Force [N]";
    QTest::newRow("pounds on a metric run")
        << QByteArray("Time [ms];Force [lbf];Position [in];Distance [in];") << int(UnitSystem::Metric)
        << int(UnitSystem::Imperial) << "Force [lbf]";
    QTest::newRow("no brackets keep the run's") << QByteArray("Time;Force;Position;Distance;")
                                                << int(UnitSystem::Imperial) << int(UnitSystem::Imperial)
                                                << "Force [lbf]";
}

void TestStandCsv::headerUnitsDecideTheUnitSystem()
{
    QFETCH(QByteArray, header);
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, forceLabel);

    const QString file = path(QStringLiteral("units%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(writeBytes(file, standFile(header, "100;1;2;3;\n")));
    StandRunBench stand(m_deps);
    // The stand's report has to come before the load: it is what the file's units replace and what
    // the clear at the end goes back to.
    stand.unitSystem.onStandUnitSystem(UnitSystem(before));
    QVERIFY2(stand.load(file), qPrintable(m_boxes.requests.value(0).text));
    QCOMPARE(stand.run.unitSystem().unitSystem(), static_cast<unsigned>(after));
    QCOMPARE(stand.timePlot.yLabel, forceLabel);
    // The times are taken as they stand in the file: a run that begins at 100 is not moved to 0.
    QCOMPARE(stand.data().time(0), 100);

    // Saved again, the file keeps its units.
    const QString again = file + ".again.csv";
    QVERIFY(stand.save(again));
    QVERIFY(fileBytes(again).contains(forceLabel.toUtf8()));

    // A clear goes back to what the stand reported.
    stand.data().clear();
    // The rows are cleared first and the unit system told afterwards; until that call the file's
    // units hold.
    stand.unitSystem.onCleared();
    QCOMPARE(stand.run.unitSystem().unitSystem(), static_cast<unsigned>(before));
}

void TestStandCsv::savedRunLoadsBackEqual_data()
{
    addSeparatorModes();
}

void TestStandCsv::savedRunLoadsBackEqual()
{
    QFETCH(QString, column);
    QFETCH(int, decimal);

    // An empty column text goes with the flag true, and a given separator goes with false, as in
    // init().
    m_deps.csvSettings().setColumnSeparator({column.isEmpty(), column});
    m_deps.csvSettings().setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
    StandRunBench saved(m_deps);
    // The values are chosen to lose something in a careless writer: 1000.000025 needs ten
    // significant digits, 0.000025 must keep its six decimals and -1.25 its sign. The time 3661005
    // is 1 h 1 min 1 s and 5 ms, so it goes past the hour.
    saved.data().append(0, {0.0, 2}, {10.5, 1}, {0.000025, 6});
    saved.data().append(250, {-1.25, 2}, {10.75, 2}, {0.25, 2});
    saved.data().append(3661005, {1234567.0, 0}, {12.345678, 6}, {1000.000025, 6});
    // The mark and peakIndex below must name the same row. The row lines have no column for a
    // mark, so the loaded run gets it back from the PeakIndex key.
    saved.data().markSpecial(1);
    Ryn::Stand::RunContext::RunContext context;
    context.author = "Zofia Nowak";
    context.date = QDate(2026, 12, 12);
    context.time = QTime(17, 30, 5);
    // The title holds ";", "|" and ",", quotes and a letter outside ASCII, and the summary a line
    // break. Written as they are, these could split a metadata line in cells or in two.
    context.title = "Próbka 7; \"B\"|, 2";
    context.summary = "line one\nline two";
    context.peakIndex = 1;
    saved.run.runContext().setContext(context);

    const QString file = path(QStringLiteral("round%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(saved.save(file));
    // A second bench starts without rows or context, so all that is compared below has come
    // through the file.
    StandRunBench loaded(m_deps);
    QVERIFY2(loaded.load(file), qPrintable(m_boxes.requests.value(0).text));
    // Compares the rows as shown, decimals included; the loop below compares the numbers behind
    // them, which the shown text might round.
    QCOMPARE(loaded.rows(), saved.rows());
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(loaded.data().force(row), saved.data().force(row));
        QCOMPARE(loaded.data().position(row), saved.data().position(row));
        QCOMPARE(loaded.data().distance(row), saved.data().distance(row));
    }
    QCOMPARE(loaded.data().model().specialRows(), QSet<int>{1});
    const auto back = loaded.run.runContext().context();
    QCOMPARE(back.author, context.author);
    QCOMPARE(back.date, context.date);
    QCOMPARE(back.time, context.time);
    QCOMPARE(back.title, context.title);
    QCOMPARE(back.summary, context.summary);
    QCOMPARE(back.peakIndex, 1);
    QVERIFY(m_boxes.requests.isEmpty());
}

void TestStandCsv::loadsUnderAnySeparatorSettings_data()
{
    addSavingSeparatorSettings();
}

// A file the program wrote loads after the user changed the separators: the
// header line tells them. Writing follows the settings of the moment.
void TestStandCsv::loadsUnderAnySeparatorSettings()
{
    QFETCH(QString, column);
    QFETCH(int, decimal);

    // Both rows have values with a decimal part, so reading them with the wrong decimal separator
    // would change or refuse them.
    StandRunBench saved(m_deps);
    saved.data().append(0, {0.5, 1}, {10.25, 2}, {0.0, 1});
    saved.data().append(250, {-1.25, 2}, {10.75, 2}, {0.125, 3});
    const QString file = path(QStringLiteral("settings%1.csv").arg(QTest::currentDataTag()));
    verifyLoadsUnderAnySeparatorSettings(m_deps, saved, file, column, decimal, m_boxes.requests);
}

void TestStandCsv::loadStopsLiveResultsUntilTheStandRunsAgain_data()
{
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<bool>("acquiring");

    // A loaded file takes the place of the live run, so its load switches acquisition off;
    // otherwise the next live result would be added to the file's rows.
    QTest::newRow("whole file") << QByteArray("0;1;2;3;\n") << true << false;
    // A refused file leaves no row of it behind, so live results go on.
    QTest::newRow("rows before a refused line") << QByteArray("0;1;2;3;\nx;1;2;3;\n") << false << true;
    QTest::newRow("nothing read") << QByteArray("x;1;2;3;\n") << false << true;
}

void TestStandCsv::loadStopsLiveResultsUntilTheStandRunsAgain()
{
    QFETCH(QByteArray, lines);
    QFETCH(bool, loaded);
    QFETCH(bool, acquiring);

    const QString file = path(QStringLiteral("live%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(writeBytes(file, standFile("Time [ms];Force [N];Position [mm];Distance [mm];", lines)));
    StandRunBench stand(m_deps);
    stand.setRunning(true);
    QCOMPARE(stand.load(file), loaded);
    // recalculate() answers whether a result would be taken, and so serves as the probe for
    // acquisition being on.
    QCOMPARE(stand.recalculators.current().recalculate(5000, {}), acquiring);
    if (!acquiring) {
        // The refusal must carry code 3, acquisition off, so that it is not mistaken for one about
        // the time 5000. Running the stand again is enough to have the same result taken.
        QVERIFY(stand.recalculators.current().status().codes.contains(3));
        stand.setRunning(true);
        QVERIFY(stand.recalculators.current().recalculate(5000, {}));
    }
}

// With Qt Widgets in the build QTEST_MAIN creates a QApplication, without which the QMessageBox
// above could not be built.
QTEST_MAIN(TestStandCsv)
#include "tst_standcsv.moc"
