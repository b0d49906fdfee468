#include "common/data/importexport/IDataAction.h"
#include "common/data/importexport/IDataCheck.h"
#include "common/data/importexport/ILogDataGetter.h"
#include "common/data/importexport/LogLineIterator.h"
#include "common/data/importexport/PdfCsvImportExport.h"
#include "common/data/importexport/PlotOnLoadHandler.h"
#include "common/data/plots/BindedPlot.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"
#include "common/data/plots/ScatterPlot.h"

#include <qwt_plot_curve.h>

#include <QtTest>

namespace {

// Adapts a callable to the PDF interface, so that the tab below can supply it as a lambda like its
// other callbacks. The callable must not be empty, since calling an empty std::function throws.
class PdfGenerator : public Common::IPdfGenerator
{
public:
    explicit PdfGenerator(std::function<bool()> generate) : m_generate(std::move(generate)) {}
    bool generate() override { return m_generate(); }

private:
    std::function<bool()> m_generate;
};

// The tab's side of the glue: records what ran, in order.
struct Tab
{
    QStringList calls;
    // Returned by exportCheck, where true means there is nothing to save: the glue then runs
    // exportAction instead of the saver or the generator.
    bool empty = false;
    bool mayLoad = true;
    bool succeeds = true;

    // The lambdas capture this, so a Tab must stay where it was created; a copy would still write
    // to the original's call list.
    Common::LambdaDataCheck exportCheck{[this] { calls << "exportCheck"; return empty; }};
    Common::LambdaDataAction exportAction{[this] { calls << "nothingToSave"; }};
    Common::LambdaDataCheck loadCheck{[this] { calls << "loadCheck"; return mayLoad; }};
    Common::LambdaCsvLoader loader{[this] { calls << "load"; return succeeds; }};
    Common::LambdaCsvSaver saver{[this] { calls << "save"; return succeeds; }};
    PdfGenerator generator{[this] { calls << "pdf"; return succeeds; }};
    // Declared last because members are initialised in order of declaration: the collaborators
    // passed here must already exist, and they are destroyed after the glue.
    Common::PdfCsvImportExport glue{exportCheck, exportAction, loadCheck, loader, saver, generator};
};

// Two records of six columns with columns 1 and 3 hidden. A cell's text carries its own position,
// so "r1c4" in the output proves which cell was read.
class LogSource : public Common::Logging::CSV::ILogDataGetter
{
public:
    bool isColumnVisible(int column) const override { return column != 1 && column != 3; }
    int recordCount() const override { return 2; }
    int columnCount() const override { return 6; }
    QString cellText(int row, int column) const override { return QStringLiteral("r%1c%2").arg(row).arg(column); }
};

} // namespace

class TestPdfCsvImportExport : public QObject
{
    Q_OBJECT

private slots:
    void actions_data();
    void actions();
    void loadRedrawsThePlot();
    void logRows();
};

void TestPdfCsvImportExport::actions_data()
{
    QTest::addColumn<QString>("action");
    // The meaning depends on the action: for save and pdf true says the run is empty and stops the
    // export, while for load true gives permission to go on.
    QTest::addColumn<bool>("checkAnswer");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("result");
    // Names the one signal expected; an empty string means that neither may be emitted.
    QTest::addColumn<QString>("signal");

    const QStringList saveCalls{"exportCheck", "save"};
    const QStringList pdfCalls{"exportCheck", "pdf"};
    const QStringList empty{"exportCheck", "nothingToSave"};
    QTest::newRow("save") << "save" << false << true << saveCalls << true << "dataSaved";
    QTest::newRow("save fails") << "save" << false << false << saveCalls << false << "";
    // Having nothing to save counts as no success: the result is false and no signal follows,
    // although the saver would have succeeded.
    QTest::newRow("save, empty run") << "save" << true << true << empty << false << "";
    QTest::newRow("pdf") << "pdf" << false << true << pdfCalls << true << "dataSaved";
    QTest::newRow("pdf fails") << "pdf" << false << false << pdfCalls << false << "";
    QTest::newRow("pdf, empty run") << "pdf" << true << true << empty << false << "";
    QTest::newRow("load") << "load" << true << true << QStringList{"loadCheck", "load"} << true << "dataLoaded";
    QTest::newRow("load fails") << "load" << true << false << QStringList{"loadCheck", "load"} << false << "";
    // After a refusal the loader must not run at all, so the list ends with the check.
    QTest::newRow("load refused") << "load" << false << true << QStringList{"loadCheck"} << false << "";
}

void TestPdfCsvImportExport::actions()
{
    QFETCH(QString, action);
    QFETCH(bool, checkAnswer);
    QFETCH(bool, succeeds);
    QFETCH(QStringList, calls);
    QFETCH(bool, result);
    QFETCH(QString, signal);
    Tab tab;
    // One answer feeds both checks, which is harmless because an action consults only its own.
    tab.empty = checkAnswer;
    tab.mayLoad = checkAnswer;
    tab.succeeds = succeeds;
    QSignalSpy loaded(&tab.glue, &Common::PdfCsvImportExport::dataLoaded);
    QSignalSpy saved(&tab.glue, &Common::PdfCsvImportExport::dataSaved);

    bool outcome = false;
    // Calls go through the interface for the operation, as by a caller that knows nothing of the
    // concrete class. Any action name other than save and pdf ends up as a load.
    if (action == QLatin1String("save"))
        outcome = static_cast<Common::ICsvSavable&>(tab.glue).save();
    else if (action == QLatin1String("pdf"))
        outcome = static_cast<Common::IPdfGenerator&>(tab.glue).generate();
    else
        outcome = static_cast<Common::ICsvLoadable&>(tab.glue).load();

    QCOMPARE(outcome, result);
    QCOMPARE(tab.calls, calls);
    // Both counters are checked in every row, so a signal sent by the wrong operation fails as
    // well as a missing one.
    QCOMPARE(loaded.count(), signal == QLatin1String("dataLoaded") ? 1 : 0);
    QCOMPARE(saved.count(), signal == QLatin1String("dataSaved") ? 1 : 0);
}

void TestPdfCsvImportExport::loadRedrawsThePlot()
{
    Common::PlotData data;
    Common::PlotModel model(&data);
    Common::BindedPlot plot(false);
    plot.setModel(&model);
    plot.setRefreshInterval(1000);
    // Setting a fixed scale turns automatic scaling off in Qwt, which gives the last check of this
    // test something to detect.
    plot.plotWidget()->setAxisScale(QwtPlot::xBottom, 100, 200);
    Tab tab;
    Common::PlotOnLoadHandler onLoad(plot);
    QObject::connect(&tab.glue, &Common::PdfCsvImportExport::dataLoaded, &onLoad,
                     &Common::PlotOnLoadHandler::onDataLoaded);
    // The tab's loader only logs its call, so the points a real load would bring are added by
    // hand.
    data.append(1, 1);
    data.append(2, 4);

    QVERIFY(tab.glue.load());

    // Checked straight after load(), without running the event loop, so the redraw has to happen
    // within the signal and cannot wait for the refresh interval.
    QCOMPARE(plot.plotWidget()->curve()->dataSize(), size_t(2));
    QVERIFY(plot.plotWidget()->axisAutoScale(QwtPlot::xBottom));
}

void TestPdfCsvImportExport::logRows()
{
    LogSource source;
    Common::Logging::CSV::LineIterator rows(true, source);

    QVERIFY(rows.hasNext());
    // A row starts with its zero-based number, followed by the visible cells: columns 0, 2, 4 and
    // 5, without gaps for the hidden ones.
    QCOMPARE(rows.next(), QStringList({"0", "r0c0", "r0c2", "r0c4", "r0c5"}));
    QCOMPARE(rows.next(), QStringList({"1", "r1c0", "r1c2", "r1c4", "r1c5"}));
    // The source reports two records, so the iterator must be exhausted after two rows.
    QVERIFY(!rows.hasNext());
}

// The plot is a widget, so the run needs a full QApplication.
QTEST_MAIN(TestPdfCsvImportExport)
#include "tst_pdfcsvimportexport.moc"
