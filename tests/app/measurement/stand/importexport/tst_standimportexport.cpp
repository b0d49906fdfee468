/*
 * Runs the save, load and report actions of a stand run through one front object and checks what
 * each leaves behind: the rows, the saved flag, the plots, the message boxes and the files. Each
 * test builds its own set of wired objects, scripts the answers to boxes and file dialogs first,
 * then triggers one action and reads the recorders. Signals from the front and from the run data
 * drive the saved flag, the plot refits and the loaded mark. The temporary folder and one set of
 * CSV settings are shared between tests, so the settings are fixed once before the first of them.
 */
#include "app/measurement/stand/importexport/FileActionGuards.h"
#include "app/measurement/stand/importexport/ImportExportLogic.h"
#include "app/measurement/stand/importexport/OnCsvLoadedHandler.h"
#include "app/reports/IStandPdfExporter.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/importexport/PdfCsvImportExport.h"
#include "common/data/importexport/PlotOnLoadHandler.h"
#include "common/shell/close/AskCleaner.h"
#include "common/shell/close/SavedChangesUtils.h"
#include "common/shell/close/SavedFlag.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "tests/app/measurement/stand/StandRunTestSupport.h"
#include "tests/app/measurement/UnloadedFileCases.h"
#include "tests/common/data/csv/CsvTestSupport.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/ProgressDialogCanceller.h"
#include "tests/support/RecordingMessageBoxHandler.h"

#include <QAbstractItemModel>
#include <QTemporaryDir>
#include <QtTest>

using Common::Communication::DoubleWithAccuracy;

namespace {

// Counts the loads reported to it: 1 is expected after a completed load, 0 after a refused or
// cancelled one.
struct MarkedController
{
    void markDataLoaded() { ++marks; }
    int marks = 0;
};

// Prints nothing: it keeps what the report was given and returns the preset result, so a test can
// choose success or failure before it calls generatePdf().
class RecordingPdfExporter : public Ryn::Stand::Pdf::IExporter
{
public:
    bool exportPdf(QAbstractItemModel* model, const QPixmap& time, const QPixmap& distance,
                   const QSet<Ryn::Stand::RunContext::RunContextValue>&,
                   const Ryn::Stand::RunContext::RunContext&, UnitSystem units) override
    {
        ++calls;
        rows = model->rowCount();
        timeSize = time.size();
        distanceSize = distance.size();
        unitSystem = units;
        return result;
    }

    bool result = true;
    int calls = 0;
    // Starts at -1 so that an exporter that was never called differs from one given an empty
    // model, which would record 0.
    int rows = -1;
    QSize timeSize;
    QSize distanceSize;
    // Starts as Unknown, so a check for Imperial can pass only if the exporter received that
    // value.
    UnitSystem unitSystem = UnitSystem::Unknown;
};

// The stand view's file actions wired as the tab wires them, over a run whose
// plots only record what they are asked.
struct FileActions
{
    // The body runs after all members are built, so both ends of every connection exist here.
    explicit FileActions(Common::ICsvControllerDeps& deps) : stand(deps)
    {
        QObject::connect(&front, &Common::PdfCsvImportExport::dataLoaded, &savedState,
                         &Common::SavedChangesUtils::onDataLoaded);
        QObject::connect(&front, &Common::PdfCsvImportExport::dataSaved, &savedState,
                         &Common::SavedChangesUtils::onDataSaved);
        // Changes to the run clear the saved state, so a load must emit dataLoaded after its last
        // row change for the run to end up saved.
        QObject::connect(&stand.data(), &Ryn::Stand::StandRunData::changed, &savedState,
                         &Common::SavedChangesUtils::onDataChanged);
        // Slots run in the order they were connected. The time plot comes before the distance
        // plot, and the load test expects the plot log in that same order.
        QObject::connect(&front, &Common::PdfCsvImportExport::dataLoaded, &timeOnLoad,
                         &Common::PlotOnLoadHandler::onDataLoaded);
        QObject::connect(&front, &Common::PdfCsvImportExport::dataLoaded, &distanceOnLoad,
                         &Common::PlotOnLoadHandler::onDataLoaded);
        QObject::connect(&front, &Common::PdfCsvImportExport::dataLoaded, &onLoaded,
                         &Ryn::Stand::OnCsvLoadedHandler::onDataLoaded);
    }

    void addRow(int time)
    {
        stand.data().append(time, {1.5, 1}, {2.25, 2}, {0.5, 1});
    }

    // Members are initialised in declaration order, and later ones take references to earlier
    // ones: messages needs boxes, askCleaner needs messages, guards needs askCleaner, and front
    // needs guards and logic. Keep this order when adding a member.
    StandRunBench stand;
    RecordingMessageBoxHandler boxes;
    Common::MessageBoxesAggregated messages{boxes};
    RecordingPdfExporter pdf;
    QStringList pictures;
    // The two pictures have different sizes, 4x2 for time and 3x5 for distance, so a swap shows up
    // in the exporter. Each lambda also notes its name, which records the order of the calls.
    Ryn::Stand::ImportExportLogic logic{
        stand.run,
        [this] { pictures << "time"; return QPixmap(4, 2); },
        [this] { pictures << "distance"; return QPixmap(3, 5); },
        pdf, stand.exporter, stand.loader, stand.recalculators, stand.unitSystem, stand.cleaner};
    Common::AskCleaner askCleaner{stand.data(), stand.cleaner, messages};
    Ryn::Stand::FileActionGuards guards{stand.data(), messages, askCleaner};
    // The checks come from the guards and the work from the logic, so a refused check ends the
    // action before a file dialog opens.
    Common::PdfCsvImportExport front{guards.exportCheck(), guards.exportAction(),
                                     guards.loadCheck(),   logic.csvLoader(),
                                     logic.csvSaver(),     logic.pdfGenerator()};
    Common::SavedFlag saved;
    Common::SavedChangesUtils savedState{saved};
    Common::PlotOnLoadHandler timeOnLoad{stand.timePlot};
    Common::PlotOnLoadHandler distanceOnLoad{stand.distancePlot};
    MarkedController program;
    Ryn::Stand::OnCsvLoadedHandler onLoaded{program};
    // A manual Start would go on over the run without a question.
    bool manualGoesOn() const { return stand.recalculators.authorship().manualRecordingGoesOn(); }
};

} // namespace

class TestStandImportExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyRunIsNeitherSavedNorPrinted_data();
    void emptyRunIsNeitherSavedNorPrinted();
    void saveAndReportMarkTheRunSaved_data();
    void saveAndReportMarkTheRunSaved();
    void reportGetsPicturesInItsOrder();
    void loadAsksBeforeReplacingResults();
    void loadedRunIsSavedRefittedAndMarked();
    void cancelledOrRefusedLoadKeepsTheRun_data();
    void cancelledOrRefusedLoadKeepsTheRun();

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // Shared by all tests, so each writes under its own file names; the folder is removed with
    // this object.
    QTemporaryDir m_dir;
    // Declared before m_deps, which is constructed from it.
    RecordingBoxHandler m_csvBoxes;
    Common::CsvControllerDeps m_deps{m_csvBoxes};
};

void TestStandImportExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
    // Fixes the separators so that files are written and read back in the same format.
    m_deps.csvSettings().setColumnSeparator({false, ";"});
    m_deps.csvSettings().setDecimalSeparator(Common::CSV::Dot);
}

void TestStandImportExport::emptyRunIsNeitherSavedNorPrinted_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::newRow("csv") << false;
    QTest::newRow("pdf") << true;
}

// An empty run must be refused before anything else happens. The answerer holds a usable path, so
// a dialog opened by mistake would be noticed.
void TestStandImportExport::emptyRunIsNeitherSavedNorPrinted()
{
    QFETCH(bool, pdf);
    FileActions tab(m_deps);
    QSignalSpy saved(&tab.front, &Common::PdfCsvImportExport::dataSaved);
    FileDialogAnswerer answerer(path("never.csv"));

    QVERIFY(!(pdf ? tab.front.generatePdf() : tab.front.save()));
    // A failed QCOMPARE leaves the function, so first() below is not reached on an empty list.
    QCOMPARE(tab.boxes.requests.size(), 1);
    QCOMPARE(tab.boxes.requests.first().text, QStringLiteral("No data to save!"));
    QVERIFY(!answerer.seen().opened);
    QCOMPARE(tab.pdf.calls, 0);
    QCOMPARE(saved.count(), 0);
    QVERIFY(!QFile::exists(path("never.csv")));
}

void TestStandImportExport::saveAndReportMarkTheRunSaved_data()
{
    QTest::addColumn<bool>("pdf");
    // For CSV rows this decides whether the dialog gets a file name; for report rows it is the
    // result the exporter returns.
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("csv written") << false << true;
    QTest::newRow("csv dialog cancelled") << false << false;
    QTest::newRow("report printed") << true << true;
    QTest::newRow("report not printed") << true << false;
}

void TestStandImportExport::saveAndReportMarkTheRunSaved()
{
    QFETCH(bool, pdf);
    QFETCH(bool, succeeds);
    FileActions tab(m_deps);
    tab.addRow(0);
    // The run has to start unsaved, or the later check of the flag would prove nothing.
    QVERIFY(!tab.saved.isSaved());
    QSignalSpy saved(&tab.front, &Common::PdfCsvImportExport::dataSaved);
    tab.pdf.result = succeeds;
    // The row's tag is part of the name, as in "save csv written.csv", so the cancelled row cannot
    // find a file left by the written one.
    const QString file = path(QStringLiteral("save %1.csv").arg(QTest::currentDataTag()));
    // An empty name stands for a cancelled dialog.
    FileDialogAnswerer answerer(succeeds ? file : QString());

    QCOMPARE(pdf ? tab.front.generatePdf() : tab.front.save(), succeeds);
    QCOMPARE(saved.count(), succeeds ? 1 : 0);
    QCOMPARE(tab.saved.isSaved(), succeeds);
    QVERIFY(tab.boxes.requests.isEmpty());
    // The recording exporter writes no file, so only CSV rows are checked on disk.
    if (!pdf)
        QCOMPARE(QFile::exists(file), succeeds);
    // A new result after saving makes the run unsaved again.
    tab.addRow(100);
    QVERIFY(!tab.saved.isSaved());
}

void TestStandImportExport::reportGetsPicturesInItsOrder()
{
    FileActions tab(m_deps);
    tab.addRow(0);
    tab.addRow(100);
    // Set after the logic was built, so the report has to use the unit system in force when it is
    // printed.
    tab.stand.run.unitSystem().setUnitSystem(unsigned(UnitSystem::Imperial));

    QVERIFY(tab.front.generatePdf());
    // The distance picture is taken first although exportPdf() takes the time picture first; the
    // sizes below show that each still reaches its own parameter.
    QCOMPARE(tab.pictures, (QStringList{"distance", "time"}));
    QCOMPARE(tab.pdf.rows, 2);
    QCOMPARE(tab.pdf.timeSize, QSize(4, 2));
    QCOMPARE(tab.pdf.distanceSize, QSize(3, 5));
    QCOMPARE(tab.pdf.unitSystem, UnitSystem::Imperial);
}

void TestStandImportExport::loadAsksBeforeReplacingResults()
{
    const QString file = path("kept.csv");
    {
        // A separate set of objects writes a valid one-row file. The block ends its answerer
        // before the next one is created.
        FileActions source(m_deps);
        source.addRow(0);
        FileDialogAnswerer answerer(file);
        QVERIFY(source.front.save());
    }
    FileActions tab(m_deps);
    tab.addRow(0);
    tab.addRow(100);
    tab.addRow(200);
    tab.boxes.answer = false;
    QSignalSpy loaded(&tab.front, &Common::PdfCsvImportExport::dataLoaded);
    FileDialogAnswerer answerer(file);

    QVERIFY(!tab.front.load());
    QCOMPARE(tab.boxes.requests.size(), 1);
    QCOMPARE(tab.boxes.requests.first().text,
             QStringLiteral("Are you sure you want to clear all the data?"));
    QVERIFY(!answerer.seen().opened);
    // Three rows mean the run was kept: a replaced run would have one row and a cleared one none.
    QCOMPARE(tab.stand.data().count(), 3);
    QVERIFY(!tab.saved.isSaved());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(tab.program.marks, 0);
    QVERIFY(tab.manualGoesOn());
}

void TestStandImportExport::loadedRunIsSavedRefittedAndMarked()
{
    const QString file = path("loaded.csv");
    {
        FileActions source(m_deps);
        source.addRow(0);
        source.addRow(100);
        FileDialogAnswerer answerer(file);
        QVERIFY(source.front.save());
    }
    FileActions tab(m_deps);
    tab.addRow(0);
    tab.boxes.answer = true;
    // Drops what building the run may have logged, so that only the load is looked at.
    tab.stand.plotLog.clear();
    FileDialogAnswerer answerer(file);

    QVERIFY(tab.front.load());
    QCOMPARE(tab.boxes.requests.size(), 1);  // the clear question only
    // The file has two rows and the run had one, so 2 shows replacement, where appending would
    // give 3.
    QCOMPARE(tab.stand.data().count(), 2);
    QVERIFY(tab.saved.isSaved());
    QCOMPARE(tab.program.marks, 1);
    // Loaded results cannot be continued by a manual Start without a question, unlike a run whose
    // load was refused.
    QVERIFY(!tab.manualGoesOn());
    // The clear re-fits both plots empty; the load re-fits them to the file.
    const QStringList refit{"time replot", "time zoom", "distance replot", "distance zoom"};
    QCOMPARE(tab.stand.plotLog.mid(tab.stand.plotLog.size() - 4), refit);

    // An empty run loads without a question.
    FileActions empty(m_deps);
    FileDialogAnswerer again(file);
    QVERIFY(empty.front.load());
    QVERIFY(empty.boxes.requests.isEmpty());
    QCOMPARE(empty.stand.data().count(), 2);
}

void TestStandImportExport::cancelledOrRefusedLoadKeepsTheRun_data()
{
    addUnloadedFileRows();
}

// The clear question was answered yes, but the run goes only when a file
// replaces it: the rows, their unsaved state and the plots stay.
void TestStandImportExport::cancelledOrRefusedLoadKeepsTheRun()
{
    // An empty file name stands for a dismissed dialog, and an empty message for a load that ends
    // without a box.
    QFETCH(QString, file);
    QFETCH(bool, cancelProgress);
    QFETCH(QString, message);

    // The lambda makes data line i in the header's column order: i = 2 gives "2;1.5;2.25;3;".
    QVERIFY(makeUnloadedFile(file, path(file), "#Time [ms];Force [N];Position [mm];Distance [mm];",
                             [](int i) { return QByteArray::number(i) + ";1.5;2.25;3;\n"; }));
    // Each row gets its own box recorder, so the count below starts at zero, and its own settings,
    // so the separators must be set again.
    RecordingBoxHandler csvBoxes;
    Common::CsvControllerDeps deps(csvBoxes, instantProgress());
    deps.csvSettings().setColumnSeparator({false, ";"});
    deps.csvSettings().setDecimalSeparator(Common::CSV::Dot);
    FileActions tab(deps);
    tab.addRow(0);
    tab.addRow(100);
    tab.boxes.answer = true;
    // Taken before the load so that the contents of the rows are compared, not just their number.
    const QStringList before = tab.stand.rows();
    tab.stand.plotLog.clear();
    QSignalSpy loaded(&tab.front, &Common::PdfCsvImportExport::dataLoaded);
    FileDialogAnswerer answerer(file.isEmpty() ? QString() : path(file));
    // Must exist before load() is called, because the progress dialog appears while that call is
    // running.
    ProgressDialogCanceller user;

    QVERIFY(!tab.front.load());
    QCOMPARE(tab.boxes.requests.size(), 1);  // the clear question, answered yes
    QCOMPARE(user.cancelled(), cancelProgress);
    QCOMPARE(tab.stand.rows(), before);
    QVERIFY(!tab.saved.isSaved());
    QVERIFY(tab.stand.plotLog.isEmpty());
    QCOMPARE(loaded.count(), 0);
    QCOMPARE(tab.program.marks, 0);
    QVERIFY(tab.manualGoesOn());
    // Load errors go to the CSV boxes and the clear question to the tab's boxes, so the two are
    // counted apart.
    QCOMPARE(csvBoxes.requests.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QVERIFY2(csvBoxes.requests.first().text.startsWith(message),
                 qPrintable(csvBoxes.requests.first().text));
        QVERIFY2(csvBoxes.requests.first().text.contains(path(file)),
                 qPrintable(csvBoxes.requests.first().text));
    }
}

// Creates the GUI application object that QPixmap needs before the tests run.
QTEST_MAIN(TestStandImportExport)
#include "tst_standimportexport.moc"
