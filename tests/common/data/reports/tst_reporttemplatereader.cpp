/*
 * Checks how the template reader turns XML into a ReportTemplate, on good input, on bad input and
 * on the two templates built into the program. One test reads a small report and compares the
 * page, bands and items field by field. Another feeds it broken documents, which must give an
 * error and leave the caller's report alone. Text with markers is tested apart through the static
 * parseText(), without any XML around it.
 */
#include "common/data/reports/ReportTemplateReader.h"

#include <QFile>
#include <QtTest>

using namespace Common::Reports;

// Lets the vector travel through QVariant, which the "parts" column and its QFETCH need. The macro
// has to stand outside any namespace, before the first use of the type.
Q_DECLARE_METATYPE(QVector<Common::Reports::ReportTextPart>)

class TestReportTemplateReader : public QObject
{
    Q_OBJECT

private slots:
    void readsBandsAndItems();
    void refusesWhatIsNotATemplate_data();
    void refusesWhatIsNotATemplate();
    void textParts_data();
    void textParts();
    void builtInTemplatesLoad_data();
    void builtInTemplatesLoad();
};

void TestReportTemplateReader::readsBandsAndItems()
{
    // The numbers differ within each group, such as margins of 10, 20, 30 and 40, so that two
    // swapped attributes show up as a wrong value.
    const QByteArray xml = R"(<report>
      <page width="1000" height="1500" left="10" top="20" right="30" bottom="40"/>
      <band kind="pageFooter" height="50"><text x="5" y="6" width="100" height="20" font="Arial" size="20" bold="true" align="right" valign="bottom">$P{page}</text></band>
      <band kind="dataHeader" source="rows" height="30"><line x1="0" y1="1" x2="900" y2="1" pen="2"/></band>
      <band kind="data" source="rows" columns="3" height="45"><image x="1" y="2" width="300" height="200" variable="Pic"/></band>
    </report>)";
    ReportTemplate report;
    ReportTemplateReader reader;
    QVERIFY2(reader.read(xml, &report), qPrintable(reader.error()));

    QCOMPARE(report.page, QSizeF(1000, 1500));
    QCOMPARE(report.margins, QMarginsF(10, 20, 30, 40));
    QCOMPARE(report.bands.size(), 3);
    const ReportItem& text = report.bands[0].items.at(0);
    QCOMPARE(report.bands[0].kind, ReportBand::PageFooter);
    QCOMPARE(text.rect, QRectF(5, 6, 100, 20));
    QCOMPARE(text.font.family(), QStringLiteral("Arial"));
    QCOMPARE(text.font.pointSizeF(), 20.0);
    QVERIFY(text.font.bold());
    // Only the alignment bits are compared; the flags may carry others, such as word wrap.
    QCOMPARE(text.flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask), int(Qt::AlignRight | Qt::AlignBottom));
    // A marker that fills the whole text gives one part, with no empty literals around it.
    QCOMPARE(text.parts.size(), 1);
    QCOMPARE(text.parts.at(0).kind, ReportTextPart::PageNumber);
    QCOMPARE(report.bands[1].kind, ReportBand::DataHeader);
    QCOMPARE(report.bands[1].items.at(0).line, QLineF(0, 1, 900, 1));
    QCOMPARE(report.bands[1].items.at(0).penWidth, 2.0);
    QCOMPARE(report.bands[2].columns, 3);
    QCOMPARE(report.bands[2].source, QStringLiteral("rows"));
    QCOMPARE(report.bands[2].items.at(0).kind, ReportItem::Image);
    QCOMPARE(report.bands[2].items.at(0).variable, QStringLiteral("Pic"));
}

// Each row is meant to fail for one reason, so that a check dropped from the reader shows up under
// its own name.
void TestReportTemplateReader::refusesWhatIsNotATemplate_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("report: yes");
    // Everything up to the end is valid, so only the missing end tags can cause the refusal.
    QTest::newRow("unclosed") << QByteArray("<report><band kind=\"data\" source=\"x\">");
    QTest::newRow("other root") << QByteArray("<html/>");
    QTest::newRow("unknown element") << QByteArray("<report><table/></report>");
    QTest::newRow("unknown band kind") << QByteArray("<report><band kind=\"group\"/></report>");
    QTest::newRow("data band without source") << QByteArray("<report><band kind=\"data\"/></report>");
    QTest::newRow("unknown item") << QByteArray("<report><band kind=\"reportHeader\"><chart/></band></report>");
    QTest::newRow("negative size")
        << QByteArray("<report><band kind=\"reportHeader\"><text width=\"-5\"/></band></report>");
    QTest::newRow("size not a number")
        << QByteArray("<report><band kind=\"reportHeader\" height=\"tall\"/></report>");
    QTest::newRow("infinite size") << QByteArray("<report><page width=\"inf\"/></report>");
    // Together with the next row this tests both ends of the range: 0 is too few columns and 5000
    // too many.
    QTest::newRow("no columns") << QByteArray("<report><band kind=\"data\" source=\"x\" columns=\"0\"/></report>");
    QTest::newRow("too many columns")
        << QByteArray("<report><band kind=\"data\" source=\"x\" columns=\"5000\"/></report>");
    // 50 on the left and 50 on the right use up the width of 100, leaving nothing to print on.
    // Margins that exactly fill the page are refused too, not just larger ones.
    QTest::newRow("margins fill the page")
        << QByteArray("<report><page width=\"100\" left=\"50\" right=\"50\"/></report>");
    QTest::newRow("unknown alignment")
        << QByteArray("<report><band kind=\"reportHeader\"><text align=\"justify\"/></band></report>");
    // The reader takes "true", as the first test shows, but not other words for it.
    QTest::newRow("flag not a boolean")
        << QByteArray("<report><band kind=\"reportHeader\"><text bold=\"yes\"/></band></report>");
}

void TestReportTemplateReader::refusesWhatIsNotATemplate()
{
    QFETCH(QByteArray, xml);
    ReportTemplate report;
    // A mark to recognise the report by: a failed read must not change it, so the page has to be 1
    // by 2 afterwards as well.
    report.page = QSizeF(1, 2);
    ReportTemplateReader reader;
    QVERIFY(!reader.read(xml, &report));
    QVERIFY(!reader.error().isEmpty());
    QCOMPARE(report.page, QSizeF(1, 2));
}

void TestReportTemplateReader::textParts_data()
{
    using P = ReportTextPart;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<ReportTextPart>>("parts");
    QTest::newRow("plain") << "Force" << QVector<P>{{P::Literal, "Force"}};
    // The name runs up to the closing brace, blanks included.
    QTest::newRow("variable with blanks")
        << "$V{VARIABLE_NAME_Time plot}" << QVector<P>{{P::Variable, "VARIABLE_NAME_Time plot"}};
    // The text is cut at each marker and the blanks beside it are kept: "Page ", the page number,
    // ": ", the field Force, " N". A page number carries no text of its own.
    QTest::newRow("mixed") << "Page $P{page}: $D{Force} N"
                           << QVector<P>{{P::Literal, "Page "}, {P::PageNumber, ""}, {P::Literal, ": "},
                                         {P::Field, "Force"}, {P::Literal, " N"}};
    // An unknown letter, an unknown name after $P and a brace that is never closed all stay as
    // written, and they join up into a single literal rather than three.
    QTest::newRow("unknown markers stay text")
        << "$X{a} $P{pages} $V{open" << QVector<P>{{P::Literal, "$X{a} $P{pages} $V{open"}};
    // Empty text gives no parts at all, not one empty literal.
    QTest::newRow("empty") << "" << QVector<P>{};
}

void TestReportTemplateReader::textParts()
{
    QFETCH(QString, text);
    QFETCH(QVector<ReportTextPart>, parts);
    const QVector<ReportTextPart> got = ReportTemplateReader::parseText(text);
    // Comparing the sizes first ends the test on a mismatch, so the loop can't index past the
    // shorter list.
    QCOMPARE(got.size(), parts.size());
    for (int i = 0; i < got.size(); ++i) {
        QCOMPARE(got[i].kind, parts[i].kind);
        QCOMPARE(got[i].text, parts[i].text);
    }
}

// The paths point into the Qt resources, so the test program must have them linked in. The sources
// are listed in the order in which their data bands stand in the template.
void TestReportTemplateReader::builtInTemplatesLoad_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("sources");
    QTest::newRow("gauge") << ":/schemas/reportSchemaForcemeter.lrxml"
                           << QStringList{"show plot", "data"};
    QTest::newRow("stand") << ":/schemas/reportSchemaStand.lrxml"
                           << QStringList{"show time plot", "show distance plot", "data"};
}

void TestReportTemplateReader::builtInTemplatesLoad()
{
    QFETCH(QString, path);
    QFETCH(QStringList, sources);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    ReportTemplate report;
    ReportTemplateReader reader;
    QVERIFY2(reader.read(file.readAll(), &report), qPrintable(reader.error()));
    QCOMPARE(report.page, QSizeF(2100, 2970));
    QStringList dataSources;
    for (const ReportBand& band : report.bands) {
        // Other kinds of band can name a source too, as dataHeader does, so counting them would
        // list a source twice.
        if (band.kind == ReportBand::Data)
            dataSources << band.source;
    }
    // Comparing the lists covers order and repeats as well as names, so moving, adding or renaming
    // a data band in a built-in template means changing the row above.
    QCOMPARE(dataSources, sources);
}

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(TestReportTemplateReader)
#include "tst_reporttemplatereader.moc"
