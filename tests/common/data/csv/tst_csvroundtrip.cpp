/*
 * Saves a small run with exportTable and loads it back with loadCsv, once for each pairing of
 * column and decimal setting. The samples, the metadata and the force header must come back equal.
 * Pairings that use the comma for both purposes must be refused without leaving a file. Both
 * directions take their settings from the same m_deps, so these are set before any line source or
 * reader is built.
 */
#include "common/data/csv/AbstractLineHandler.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/csv/CsvFormat.h"
#include "common/data/csv/ICsvMetaDataHandler.h"
#include "common/data/csv/IMetaDataInfo.h"
#include "common/data/csv/LoadCsv.h"
#include "common/data/csv/MetaDataBlockParser.h"
#include "common/data/csv/SaveCsv.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"

#include <QTemporaryDir>
#include <QtTest>

using Common::Communication::DoubleWithAccuracy;

namespace {

struct Sample
{
    QString time;
    DoubleWithAccuracy force;
};

// Compares the doubles exactly, which works because the text with the given decimals parses back
// to the same double. The decimals count too, so 1.5 and 1.50 differ.
bool operator==(const Sample& a, const Sample& b)
{
    return a.time == b.time && a.force.value == b.force.value
        && a.force.decimals == b.force.decimals;
}

// Covers zero without decimals, a negative force and different numbers of decimals; 0.001 would
// become 0 if its 3 were lost.
const QList<Sample> kRun{
    {"00:00:000", {0.0, 0}},
    {"00:00:100", {-1.25, 2}},
    {"00:01:250", {1234.5, 1}},
    {"01:00:000", {0.001, 3}},
};

class RunLines : public Common::CSV::AbstractIndexLineIterator
{
public:
    explicit RunLines(bool dotDecimal) : AbstractIndexLineIterator(kRun.size(), dotDecimal) {}
    QStringList line(int index) override
    {
        const Sample& sample = kRun.at(index);
        // Each sample keeps its own precision: -1.25 with 2 decimals becomes "-1.25" or "-1,25",
        // depending on the decimal mode.
        return {sample.time, formatNumber(sample.force.value, 'f', sample.force.decimals)};
    }
};

class RunReader : public Common::CSV::AbstractLineHandler
{
public:
    using AbstractLineHandler::AbstractLineHandler;
    // A row has three cells, the last one empty because the line ends in a separator. The size is
    // tested first, and a missing number ends the second check early, so a short row is refused
    // before at() could go out of range.
    bool handleLine(const QStringList& cells) override
    {
        if (cells.isEmpty())
            return true;
        const auto force = cells.size() == 3 ? parseNumber(cells.at(1)) : std::nullopt;
        if (!force || !cells.at(2).isEmpty())
            return false;
        samples.append({cells.at(0), *force});
        return true;
    }
    QString errorText() const override { return "not a sample"; }
    QList<Sample> samples;
};

class RunInfo : public Common::CSV::MetaData::IMetaDataInfo
{
public:
    QVector<int> ids() const override { return {0, 1, 2}; }
    QString name(int id) const override
    {
        // The id is the index into this list, so the names must keep the order of ids().
        return QStringList{"Operator", "Sample", "Comment"}.value(id);
    }
};

class RunMetaData : public Common::CSV::ICsvMetaDataHandler
{
public:
    // The file stores names, not ids. The parser uses info to find the id for each name and passes
    // it with the value to the lambda.
    void handleMetaData(const QMap<QString, QString>& metaData) override
    {
        Common::CSV::MetaDataBlockParser(
            [this](int id, const QString& value) { values.insert(id, value); }, info)
            .parse(metaData);
    }
    bool hasMetaData() const override { return true; }
    RunInfo info;
    QMap<int, QString> values;
};

// The values hold what could break a metadata line: column separators, quotes, a letter outside
// ASCII, backslashes before n and t, and a real tab and line break.
const QMap<int, QString> kContext{
    {0, "Zofia Nowak"},
    {1, "Próbka 7; \"B\"|, 2"},
    {2, "C:\\new\\tests\tline one\r\nline two"},
};

} // namespace

// Lets the type be used as a test data column; it has to stand outside any namespace and before
// the first use.
Q_DECLARE_METATYPE(Common::CSV::ColumnSeparator)

class TestCsvRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedRunLoadsBackEqual_data();
    void savedRunLoadsBackEqual();

private:
    QTemporaryDir m_dir;
    RecordingBoxHandler m_boxes;
    // Built from m_boxes, so it must stay declared after it.
    Common::CsvControllerDeps m_deps{m_boxes};
};

void TestCsvRoundTrip::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestCsvRoundTrip::savedRunLoadsBackEqual_data()
{
    QTest::addColumn<Common::CSV::ColumnSeparator>("column");
    QTest::addColumn<int>("decimal");
    QTest::addColumn<bool>("saved");

    const QList<QPair<QString, Common::CSV::ColumnSeparator>> columns{
        {"system default", {true, ""}}, {"comma", {false, ","}}, {"semicolon", {false, ";"}},
        {"tab", {false, "\t"}},         {"vertical bar", {false, "|"}},
    };
    const QList<QPair<QString, int>> decimals{
        {"system", Common::CSV::System}, {"dot", Common::CSV::Dot}, {"comma", Common::CSV::Comma}};
    for (const auto& [columnName, column] : columns) {
        for (const auto& [decimalName, decimal] : decimals) {
            // Resolves the system choices to real separators, so the expected result of those rows
            // fits the machine the test runs on.
            Common::CsvSettings probe;
            probe.setColumnSeparator(column);
            probe.setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
            // Decimal commas in comma-separated columns cannot be told apart: refused.
            const bool clash = probe.columnSeparator() == "," && !probe.isDotDecimal();
            QTest::addRow("%s column, %s decimal", qPrintable(columnName), qPrintable(decimalName))
                << column << decimal << !clash;
        }
    }
}

void TestCsvRoundTrip::savedRunLoadsBackEqual()
{
    QFETCH(Common::CSV::ColumnSeparator, column);
    QFETCH(int, decimal);
    QFETCH(bool, saved);

    Common::CSV::ISettings& settings = m_deps.csvSettings();
    settings.setColumnSeparator(column);
    settings.setDecimalSeparator(Common::CSV::DecimalSeparator(decimal));
    // The row's tag makes the file name unique, so the check that a refused save leaves no file
    // cannot meet one from another row.
    const QString path = m_dir.filePath(QString("run%1.csv").arg(QTest::currentDataTag()));
    m_boxes.requests.clear();

    RunInfo info;
    RunLines lines(settings.isDotDecimal());
    {
        // The block ends this answerer before the one for loading is created.
        FileDialogAnswerer answerer(path);
        QCOMPARE(Common::CSV::exportTable([](int id) { return kContext.value(id); }, info,
                                          m_deps.savingContext(), lines, "ForceGaugeResult",
                                          {"Time [mm:ss:zzz]", "Force [N]"}),
                 saved);
    }
    if (!saved) {
        // A refused save has to tell the user once and must not leave even an empty file.
        QCOMPARE(m_boxes.requests.size(), 1);
        QVERIFY(!QFile::exists(path));
        return;
    }

    RunReader reader(settings.isDotDecimal());
    RunMetaData metaData;
    RecordingHeaderHandler header;
    {
        FileDialogAnswerer answerer(path);
        QVERIFY(Common::CSV::loadCsv(m_deps.loadingContext(), reader, metaData, header,
                                     "ForceGaugeResult"));
    }
    QCOMPARE(reader.samples, kRun);
    QCOMPARE(metaData.values, kContext);
    QCOMPARE(header.headers.size(), 1);
    // value(1) gives an empty string if the header has too few cells, so the comparison fails
    // instead of the access.
    QCOMPARE(Common::CSV::nameOfHeader(header.headers.first().value(1)), QStringLiteral("Force"));
    QCOMPARE(Common::CSV::unitOfHeader(header.headers.first().value(1)), QStringLiteral("N"));
    QVERIFY(m_boxes.requests.isEmpty());
}

QTEST_MAIN(TestCsvRoundTrip)
#include "tst_csvroundtrip.moc"
