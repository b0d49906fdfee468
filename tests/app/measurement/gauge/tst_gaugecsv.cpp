/*
 * Writes and loads gauge runs as CSV files and checks the exact bytes, the rows, the unit, the
 * metadata and the refusal texts. A bench ties one run to an exporter and a loader; its save and
 * load answer the file dialog with a given path, so the tests go the same way as a user's click.
 * Settings and recorded message boxes belong to the test object and are shared by the benches,
 * which is why they are reset before each test. Hand-written files come from one helper, while
 * round trips save from one bench and load into a fresh one.
 */
#include "app/measurement/gauge/GaugeCsvContext.h"
#include "app/measurement/gauge/GaugeCsvExporter.h"
#include "app/measurement/gauge/GaugeCsvInfo.h"
#include "app/measurement/gauge/GaugeCsvKind.h"
#include "app/measurement/gauge/GaugeCsvLoader.h"
#include "app/measurement/gauge/RunDataAggregated.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "tests/app/measurement/stand/StandRunTestSupport.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray gaugeFile(const QByteArray& header, const QByteArray& lines,
                     const QByteArray& metaData = QByteArray())
{
    // Without metadata the file begins at the "#" of the header line; with it, a blank line
    // separates the block from the header. The header gets its line break here, but the lines must
    // bring their own.
    return (metaData.isEmpty() ? QByteArray() : metaData + "\n\n") + "#" + header + "\n" + lines;
}

// The gauge tab's run with its CSV entry points; the unit goes through the
// run's own unit, as the tab logic's setter does.
struct GaugeCsvBench
{
    explicit GaugeCsvBench(Common::ICsvControllerDeps& deps)
        : exporter(deps.savingContext())
        , loader(deps.loadingContext())
    {
    }

    Ryn::Fg::RunDataAggregated run;
    Ryn::Fg::CSV::Exporter exporter;
    Ryn::Fg::CSV::Loader loader;
    // Declared last because its initialiser uses the exporter, the loader and the run, and members
    // are built in the order of declaration.
    Ryn::Fg::CSV::Context csv{exporter, loader, run, run.unit(), run.runData()};

    Ryn::Fg::RunData& data() { return run.runData(); }
    bool save(const QString& path)
    {
        // The answerer has to exist before save() is called, since the path is asked for during
        // that call.
        FileDialogAnswerer answerer(path);
        return csv.save();
    }
    bool load(const QString& path)
    {
        FileDialogAnswerer answerer(path);
        return csv.load();
    }
    // time|force of each row.
    QStringList rows()
    {
        // Seventeen significant digits tell any two different doubles apart, so comparing these
        // texts compares the forces exactly: 0.1 + 0.2 gives 0.30000000000000004, not 0.3.
        QStringList texts;
        for (int row = 0; row < data().rowCount(); ++row)
            texts << QStringLiteral("%1|%2").arg(data().time(row)).arg(data().force(row), 0, 'g', 17);
        return texts;
    }
};

} // namespace

class TestGaugeCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void metadataKeys();
    // Qt Test calls the function with the _data suffix first and then runs the test once for each
    // row it added.
    void writesHeaderAndShortestNumbers_data();
    void writesHeaderAndShortestNumbers();
    void loadedRunStartsAtZero_data();
    void loadedRunStartsAtZero();
    void refusesBadLines_data();
    void refusesBadLines();
    void forceHeaderSetsTheUnit_data();
    void forceHeaderSetsTheUnit();
    void metadataReplacesOrStays();
    void savedRunLoadsBackEqual_data();
    void savedRunLoadsBackEqual();
    void loadsUnderAnySeparatorSettings_data();
    void loadsUnderAnySeparatorSettings();
    void onlyASucceededFileIsRemembered();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    RecordingMessageBoxHandler m_boxes;
    // Must stay below m_boxes, which it is built with.
    Common::CsvControllerDeps m_deps{m_boxes};
};

void TestGaugeCsv::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestGaugeCsv::init()
{
    // Qt Test runs init() before each data row as well, so boxes and separators left by one row do
    // not reach the next.
    m_boxes.requests.clear();
    m_deps.csvSettings().setColumnSeparator({false, ";"});
    m_deps.csvSettings().setDecimalSeparator(Common::CSV::Dot);
}

void TestGaugeCsv::metadataKeys()
{
    const Ryn::Fg::CSV::MetaData::Info info;
    QStringList keys;
    for (const int id : info.ids())
        keys << info.name(id);
    // These names are the keys written into the file, as "Author" and "Footer" in
    // writesHeaderAndShortestNumbers() show, so a renamed key would no longer match the files
    // already saved.
    QCOMPARE(keys, (QStringList{"Author", "Date", "Time", "Title", "Introduction", "Summary",
                                "Header", "Footer"}));
    QCOMPARE(info.ids(), (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // An id past the last one gives an empty name instead of failing.
    QCOMPARE(info.name(8), QString());
}

void TestGaugeCsv::writesHeaderAndShortestNumbers_data()
{
    QTest::addColumn<int>("decimal");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QByteArray>("expected");

    // Five samples 250 ms apart stand at 0, 250, 500, 750 and 1000: the first one's interval is
    // not counted. Numbers are written without an exponent or padding zeros, so -0.000025 does not
    // become -2.5e-05 and 2.0 becomes 2.
    QTest::newRow("point") << int(Common::CSV::Dot) << "N"
                           << QByteArray("#Time [ms];Force [N];\n0;1.5;\n250;2;\n500;12.25;\n"
                                         "750;1234567;\n1000;-0.000025;\n");
    QTest::newRow("comma") << int(Common::CSV::Comma) << "N"
                           << QByteArray("#Time [ms];Force [N];\n0;1,5;\n250;2;\n500;12,25;\n"
                                         "750;1234567;\n1000;-0,000025;\n");
    QTest::newRow("unit of the moment") << int(Common::CSV::Dot) << "lbf"
                                        << QByteArray("#Time [ms];Force [lbf];\n");
}

void TestGaugeCsv::writesHeaderAndShortestNumbers()
{
    QFETCH(int, decimal);
    QFETCH(QString, unit);
    QFETCH(QByteArray, expected);

    m_deps.csvSettings().setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
    GaugeCsvBench gauge(m_deps);
    for (const double force : {1.5, 2.0, 12.25, 1234567.0, -0.000025})
        gauge.data().appendForce(250, force);
    // Set after the samples went in, so the header has to take the unit when the file is saved and
    // not when the rows were added.
    gauge.run.unit().setUnit(unit);
    const QString file = path(QStringLiteral("write%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(gauge.save(file));
    const QByteArray bytes = fileBytes(file);
    // Only a part is compared because the metadata block stands before the header; on failure the
    // whole file is printed.
    QVERIFY2(bytes.contains(expected), bytes.constData());
    // The block is written even though this run's context was never filled.
    QVERIFY(bytes.startsWith("Author;\t"));
    QVERIFY(bytes.contains("\nFooter;\t"));
    QVERIFY(!bytes.contains("PeakIndex"));
}

void TestGaugeCsv::loadedRunStartsAtZero_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QStringList>("rows");

    // The first time is taken off the later ones: 1250 - 1000 = 250. Two rows with the same time
    // are accepted; only a step back is refused.
    QTest::newRow("ms, first time not 0")
        << QByteArray("Time [ms];Force [N];") << QByteArray("1000;1.5;\n1250;2;\n1250;3;\n")
        << QStringList{"0|1.5", "250|2", "250|3"};
    QTest::newRow("mm:ss.zzz") << QByteArray("Time [mm:ss.zzz];Force [N]")
                               << QByteArray("00:01.000;1\n00:01.500;2\n")
                               << QStringList{"0|1", "500|2"};
    // Minutes may pass 59, as there is no hour field. 59:59:000 is 3599000 ms and 61:01:005 is
    // 3661005 ms, which leaves 62005.
    QTest::newRow("mm:ss:zzz past an hour")
        << QByteArray("Time [mm:ss:zzz];Force [N]") << QByteArray("59:59:000;1\n61:01:005;2\n")
        << QStringList{"0|1", "62005|2"};
    // With no unit in the header the format is chosen line by line: 00:01:000 is 1000 ms, and the
    // plain 1250 after it lies 250 ms later.
    QTest::newRow("no time unit: clock or integer")
        << QByteArray("Time;Force") << QByteArray("00:01:000;1\n1250;2\n")
        << QStringList{"0|1", "250|2"};
    // The run's statistics take a sum past the largest double, live as here.
    QTest::newRow("forces past a finite sum")
        << QByteArray("Time [ms];Force [N]")
        << QByteArray("0;1.7976931348623157e308\n10;1e308\n20;-4.9e-324\n")
        << QStringList{"0|1.7976931348623157e+308", "10|1e+308", "20|-4.9406564584124654e-324"};
    // The blank line is skipped and the third column's text ignored. Empty cells past the header's
    // columns do no harm, whereas a value there is refused, as refusesBadLines() shows.
    QTest::newRow("more cells, empty lines") << QByteArray("Time [ms];Force [N];Extra")
                                             << QByteArray("0;1;x\n\n100;2;y;;\n")
                                             << QStringList{"0|1", "100|2"};
}

void TestGaugeCsv::loadedRunStartsAtZero()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, lines);
    QFETCH(QStringList, rows);

    const QString file = path(QStringLiteral("load%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(writeBytes(file, gaugeFile(header, lines)));
    GaugeCsvBench gauge(m_deps);
    // value(0) yields an empty request when no box was shown, so the message can be built without
    // reading past the list.
    QVERIFY2(gauge.load(file), qPrintable(m_boxes.requests.value(0).text));
    QCOMPARE(gauge.rows(), rows);
}

void TestGaugeCsv::refusesBadLines_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("reason");

    // Refused lines hold "<", "&" and "%1": the box shows them as written,
    // and the reason's own "<br>" as line breaks.
    const QByteArray ms = "Time [ms];Force [N];";
    // The separator that ends the header adds no column, hence "expected 2".
    QTest::newRow("one cell") << ms << QByteArray("<&%1\n")
        << "Invalid fields count: expected 2, got 1";
    // The separator after 250 leaves an empty second cell, so the count is right and it is the
    // force that fails, with nothing to quote after the colon.
    QTest::newRow("last value empty") << ms << QByteArray("0;1;\n250;\n")
        << "Could not parse force: ";
    QTest::newRow("time") << ms << QByteArray("0;1;\nx<&%1;1;\n")
        << "Could not parse time: x&lt;&amp;%1";
    QTest::newRow("negative time") << ms << QByteArray("-5;1;\n") << "Could not parse time: -5";
    // A header that names ms fixes the format; the same clock text is accepted where the header
    // gives no unit.
    QTest::newRow("clock in a ms file") << ms << QByteArray("00:01:000;1;\n")
        << "Could not parse time: 00:01:000";
    // The line also has a third value in a file of two columns, yet the time is what gets
    // reported, so the order of times is checked before surplus values. The message quotes both
    // times as the file writes them, not in milliseconds.
    QTest::newRow("time goes back")
        << QByteArray("Time [mm:ss:zzz];Force [N]") << QByteArray("00:03:000;1\n00:02:000;1;<&%1\n")
        << "Time has value which is smaller than previous record:<br>previous = 00:03:000,<br>"
           "current = 00:02:000";
    QTest::newRow("force") << ms << QByteArray("0;f;\n") << "Could not parse force: f";
    // Qt's own number parsing accepts "nan" and "inf", so words like these need a refusal of their
    // own. The good row before it must not reach the run either.
    QTest::newRow("force not finite") << ms << QByteArray("0;1;\n10;nan;\n")
        << "Could not parse force: nan";
    QTest::newRow("markup stays text") << ms << QByteArray("0;<b>x</b>&%1;\n")
        << "Could not parse force: &lt;b&gt;x&lt;/b&gt;&amp;%1";
    QTest::newRow("force infinite") << ms << QByteArray("0;1e308;\n10;-inf;\n")
        << "Could not parse force: -inf";
    // Belongs to lines with too many values only; the line with one cell gets the plain count
    // without this hint. In the row below, 100,0,50 makes three values for two columns.
    const QString beyond = QStringLiteral(
        "<br>The line holds values beyond the file's columns. A file written with a decimal comma "
        "and a comma as column separator splits each number in two: load it with the separators "
        "it was written with.");
    // The header tells the comma; 0.5 would load as 0 and its 5 be lost.
    QTest::newRow("decimal comma in comma columns")
        << QByteArray("Time [ms],Force [N],") << QByteArray("0,1,\n100,0,50,\n")
        << "Invalid fields count: expected 2, got 3" + beyond;
    // The header names three columns, so x is in its place and only the fourth value is too many.
    QTest::newRow("value beyond the header's columns")
        << QByteArray("Time [ms];Force [N];Extra") << QByteArray("0;1;x;<&%1\n")
        << "Invalid fields count: expected 3, got 4" + beyond;
    // Further columns are otherwise ignored, so this file would load as a gauge run if its header
    // were not recognised.
    QTest::newRow("stand's file") << QByteArray("Time [ms];Force [N];Position [mm];Distance [mm];")
                                  << QByteArray("0;1;2;3;\n")
        << "This is a stand's result file: load it on the Stand view page.";
}

void TestGaugeCsv::refusesBadLines()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, lines);
    QFETCH(QString, reason);

    const QString file = path(QStringLiteral("bad%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(writeBytes(file, gaugeFile(header, lines)));
    GaugeCsvBench gauge(m_deps);
    QCOMPARE(gauge.load(file), false);
    // Not even the rows before the refused line replace the run.
    QVERIFY(gauge.data().isEmpty());
    verifyRefusalBox(m_boxes.requests, lines, reason, file);
}

void TestGaugeCsv::forceHeaderSetsTheUnit_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("unit");

    QTest::newRow("lbf file") << QByteArray("Time [ms];Force [lbf]") << "lbf";
    QTest::newRow("N file") << QByteArray("Time [ms];Force [N]") << "N";
    QTest::newRow("no unit: stays") << QByteArray("Time [ms];Force") << "kgf";
    // The file still loads, with the second column read as the force, but a unit is taken only
    // from a column called Force.
    QTest::newRow("no Force column: stays") << QByteArray("Time [ms];Value [lbf]") << "kgf";
}

void TestGaugeCsv::forceHeaderSetsTheUnit()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, unit);

    const QString file = path(QStringLiteral("unit%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(writeBytes(file, gaugeFile(header, "0;1\n5;2\n")));
    GaugeCsvBench gauge(m_deps);
    // Differs from both units in the files, so a unit that stayed can be told from one that was
    // set.
    gauge.run.unit().setUnit(QStringLiteral("kgf"));
    QVERIFY(gauge.load(file));
    QCOMPARE(gauge.run.unit().unit(), unit);

    // Saved again, it says what it shows.
    const QString again = path(QStringLiteral("unit%1-again.csv").arg(QTest::currentDataTag()));
    QVERIFY(gauge.save(again));
    QVERIFY(fileBytes(again).contains("Force [" + unit.toUtf8() + "]"));
}

void TestGaugeCsv::metadataReplacesOrStays()
{
    GaugeCsvBench gauge(m_deps);
    Ryn::Fg::RunContext::Context before;
    before.author = "Before";
    // Filled so that its being empty after the second load proves the old context was replaced,
    // not merged with the new keys.
    before.footer = "Kept?";
    gauge.run.runContext().setContext(before);

    // No metadata block: the run context stays.
    const QString plain = path("plain.csv");
    QVERIFY(writeBytes(plain, gaugeFile("Time [ms];Force [N]", "0;1\n")));
    QVERIFY(gauge.load(plain));
    QCOMPARE(gauge.run.runContext().context().author, QStringLiteral("Before"));

    // A block replaces all eight fields; a key it lacks leaves its field empty.
    gauge.data().clear();
    const QString meta = path("meta.csv");
    QVERIFY(writeBytes(meta, gaugeFile("Time [ms];Force [N]", "0;1\n",
                                       "Author;\tAnna\nDate;\t12-12-2026\nTime;\t17:30:05")));
    QVERIFY(gauge.load(meta));
    const auto after = gauge.run.runContext().context();
    QCOMPARE(after.author, QStringLiteral("Anna"));
    QCOMPARE(after.date, QDate(2026, 12, 12));
    QCOMPARE(after.time, QTime(17, 30, 5));
    QCOMPARE(after.footer, QString());
}

void TestGaugeCsv::savedRunLoadsBackEqual_data()
{
    addSeparatorModes();
}

void TestGaugeCsv::savedRunLoadsBackEqual()
{
    QFETCH(QString, column);
    QFETCH(int, decimal);

    // A row with an empty column text also switches on the flag that init() leaves off.
    m_deps.csvSettings().setColumnSeparator({column.isEmpty(), column});
    m_deps.csvSettings().setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
    GaugeCsvBench saved(m_deps);
    saved.data().appendForce(0, 0.0);
    saved.data().appendForce(250, -1.25);
    // The third interval is over an hour long, so the times become 0, 250, 3661255 and 3661256.
    // The force after it needs all seventeen digits to come back unchanged.
    saved.data().appendForce(3661005, 1234567.0);
    saved.data().appendForce(1, 0.1 + 0.2);
    saved.run.unit().setUnit(QStringLiteral("lbf"));
    Ryn::Fg::RunContext::Context context;
    context.author = "Zofia Nowak";
    context.date = QDate(2026, 12, 12);
    context.time = QTime(17, 30, 5);
    // Holds quotes, a non-ASCII letter and the characters ; | and , that can separate columns; the
    // summary adds a line break. All of it has to return as text and not split the block.
    context.title = "Próbka 7; \"B\"|, 2";
    context.summary = "line one\nline two";
    saved.run.runContext().setContext(context);

    const QString file = path(QStringLiteral("round%1.csv").arg(QTest::currentDataTag()));
    QVERIFY(saved.save(file));
    // A fresh bench, so values can only have come from the file.
    GaugeCsvBench loaded(m_deps);
    QVERIFY2(loaded.load(file), qPrintable(m_boxes.requests.value(0).text));
    // Loading moves the first time to 0, which changes nothing here because a recorded run already
    // starts there.
    QCOMPARE(loaded.rows(), saved.rows());
    QCOMPARE(loaded.run.unit().unit(), QStringLiteral("lbf"));
    const auto back = loaded.run.runContext().context();
    QCOMPARE(back.author, context.author);
    QCOMPARE(back.date, context.date);
    QCOMPARE(back.time, context.time);
    QCOMPARE(back.title, context.title);
    QCOMPARE(back.summary, context.summary);
    QVERIFY(m_boxes.requests.isEmpty());
}

void TestGaugeCsv::loadsUnderAnySeparatorSettings_data()
{
    addSavingSeparatorSettings();
}

// A file the program wrote loads after the user changed the separators: the
// header line tells them. Writing follows the settings of the moment.
void TestGaugeCsv::loadsUnderAnySeparatorSettings()
{
    QFETCH(QString, column);
    QFETCH(int, decimal);

    GaugeCsvBench saved(m_deps);
    // Two of the three forces have a fraction, so a wrongly read decimal separator would show in
    // the rows.
    saved.data().appendForce(0, 0.5);
    saved.data().appendForce(250, -1.25);
    saved.data().appendForce(250, 12.0);
    saved.run.unit().setUnit(QStringLiteral("N"));
    const QString file = path(QStringLiteral("settings%1.csv").arg(QTest::currentDataTag()));
    verifyLoadsUnderAnySeparatorSettings(m_deps, saved, file, column, decimal, m_boxes.requests);
}

// A save that failed (a read-only folder) or a load that was refused leaves
// the next dialog where the last file was saved or loaded.
void TestGaugeCsv::onlyASucceededFileIsRemembered()
{
    const QString key = QStringLiteral("SavedFilePaths/") + Ryn::Fg::CSV::kForceGaugeResultKind;
    QVERIFY(QDir(m_dir.path()).mkpath("good") && QDir(m_dir.path()).mkpath("readonly")
            && QDir(m_dir.path()).mkpath("refused"));
    QVERIFY(QFile::setPermissions(path("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    GaugeCsvBench gauge(m_deps);
    gauge.data().appendForce(0, 1.5);

    QVERIFY(gauge.save(path("good/run.csv")));
    // The setting keeps the folder, not the path of the file.
    QCOMPARE(QSettings().value(key).toString(), path("good"));
    // Some users, such as root, can write in spite of the permissions; the save would then
    // succeed, so this part is skipped for them.
    if (!QFileInfo(path("readonly")).isWritable()) {
        QVERIFY(!gauge.save(path("readonly/run.csv")));
        QCOMPARE(QSettings().value(key).toString(), path("good"));
    }
    // The x is no time, so the file is refused after it was found and opened.
    QVERIFY(writeBytes(path("refused/run.csv"), gaugeFile("Time [ms];Force [N];", "x;1;\n")));
    // The remembered folder lives in the settings and not in the bench, so a second bench sees the
    // same value.
    GaugeCsvBench loaded(m_deps);
    QVERIFY(!loaded.load(path("refused/run.csv")));
    QCOMPARE(QSettings().value(key).toString(), path("good"));
    // Gives the owner back the write permission taken away above, before m_dir removes its content
    // when it is destroyed.
    QVERIFY(QFile::setPermissions(path("readonly"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                        | QFileDevice::ExeOwner));
}

QTEST_MAIN(TestGaugeCsv)
#include "tst_gaugecsv.moc"
