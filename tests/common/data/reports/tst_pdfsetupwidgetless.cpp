/*
 * Fills a report setup with variables, texts, pictures and tables, opens its preview and checks
 * what reached the report engine, the printed PDF and the callback for saved files. Since
 * generate() blocks while the modal preview is open, generateWith() arranges a callback
 * beforehand, inspects the dialog from inside its event loop and then closes it. The tests also
 * watch the lifetime of helper objects, which have to last as long as the preview and be gone
 * after it. init() gives each test a fresh folder, template and table.
 */
#include "common/data/importexport/IPdfGenerator.h"
#include "common/data/reports/PDFSetupWidgetLess.h"
#include "common/data/reports/ReportEngine.h"
#include "common/data/reports/ReportPageView.h"
#include "common/data/reports/ReportPreviewDialog.h"
#include "common/data/settings/NKivoModelView.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/PdfProbe.h"

#include <QAction>
#include <QMessageBox>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using Common::PDF::PDFSetupWidgetLess;
using Common::Reports::ReportEngine;
using Common::Reports::ReportPreviewDialog;

namespace {

// Each add call has a place here: texts and labels fill $V, the picture has a band repeated per
// row of the source "show plot", and the table's rows fill $D. The sources are spelled in lower
// case while the tests add "Plot" and "Data", so their names have to match whatever the case.
const QByteArray kTemplate = R"(<report>
  <band kind="reportHeader" height="100"><text width="1800" height="100">$V{VARIABLE_NAME_Title}: $V{Title}</text></band>
  <band kind="data" source="show plot" height="1000">
    <text width="1000" height="60">$V{VARIABLE_NAME_Plot}</text>
    <image y="100" width="1760" height="900" variable="Plot"/>
  </band>
  <band kind="data" source="data" height="50"><text width="1000" height="50">$D{Time}</text></band>
</report>)";

// Counts views that are windows of their own, hidden ones included, as topLevelWidgets() lists
// both. A change in the count shows whether the view made for a picture is still alive.
int parentlessKivoViews()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Common::KivoModel::NKivoModelView*>(widget) ? 1 : 0;
    return count;
}

// Closes the next message box that shows up and keeps its text.
class MessageBoxCloser
{
public:
    MessageBoxCloser()
    {
        m_timer.setInterval(5);
        // A message box shown with exec() blocks its caller but still runs an event loop, and that
        // is where this timer gets its turn. The connection captures this without a context
        // object, which holds because the timer is a member and dies with it.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                // A box that has been accepted is hidden but may still be listed, so the
                // visibility test keeps its text from being recorded twice.
                if (box && box->isVisible()) {
                    m_texts << box->text();
                    box->accept();
                }
            }
        });
        m_timer.start();
    }
    QStringList texts() const { return m_texts; }

private:
    QTimer m_timer;
    QStringList m_texts;
};

} // namespace

class TestPDFSetupWidgetLess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void entriesBecomeVariablesAndSources();
    void nullPictureAndTable();
    void printingFromThePreview_data();
    void printingFromThePreview();
    void failedPrintIsToldAndNotCounted();
    void templateThatDoesNotLoad();
    void previewOffersPrintingOnlyWhenAllowed();
    void lambdaGenerator();

private:
    QString templatePath() const { return m_dir->filePath(QStringLiteral("t.xml")); }
    // Runs generate() while act looks at the open preview and its engine.
    void generateWith(PDFSetupWidgetLess& setup, const std::function<void(ReportPreviewDialog*, ReportEngine*)>& act);

    // Held by pointer so that init() can replace it: the reset deletes the previous test's folder
    // with everything in it.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<QStandardItemModel> m_rows;
};

void TestPDFSetupWidgetLess::init()
{
    m_dir.reset(new QTemporaryDir());
    QFile file(templatePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kTemplate);
    // Closing writes out what is still buffered, so the engine reads the whole template later.
    file.close();
    m_rows.reset(new QStandardItemModel(3, 1));
    // The column name is stored under the user role, and that is what $D{Time} is resolved
    // against. The display header is left unset.
    m_rows->setHeaderData(0, Qt::Horizontal, QStringLiteral("Time"), Qt::UserRole);
    for (int r = 0; r < 3; ++r)
        m_rows->setData(m_rows->index(r, 0), QStringLiteral("row%1").arg(r));
}


// The callback has to be arranged before generate(), which does not return until the preview
// closes. A failed QVERIFY inside act leaves only act, so the close() after it still runs and a
// failing test does not hang. The final check catches a preview that never opened.
void TestPDFSetupWidgetLess::generateWith(PDFSetupWidgetLess& setup,
                                          const std::function<void(ReportPreviewDialog*, ReportEngine*)>& act)
{
    bool acted = false;
    whenModal([&](QWidget* widget) {
        acted = true;
        auto* dialog = qobject_cast<ReportPreviewDialog*>(widget);
        // The engine is found as a child of the setup object, so this lookup works only while
        // generate() keeps it there.
        act(dialog, setup.findChild<ReportEngine*>());
        widget->close();
    });
    setup.generate();
    QVERIFY(acted);
}

void TestPDFSetupWidgetLess::entriesBecomeVariablesAndSources()
{
    QPixmap plot(300, 100);
    plot.fill(Qt::red);
    PDFSetupWidgetLess setup;
    setup.setTemplatePath(templatePath());
    setup.addVariable(QStringLiteral("Time"), QStringLiteral("Time [mm:ss:zzz]"));
    setup.addText(QStringLiteral("Title"), QStringLiteral("Title word"), QStringLiteral("Run 5"));
    setup.addText(QStringLiteral("Author"), QStringLiteral("Author word"), QString());
    setup.addImage(QStringLiteral("Plot"), QStringLiteral("Plot word"), &plot);
    setup.addTable(QStringLiteral("Data"), QStringLiteral("Data word"), m_rows.data());

    generateWith(setup, [&](ReportPreviewDialog* dialog, ReportEngine* engine) {
        QVERIFY(dialog);
        QVERIFY(engine);
        auto* data = engine->dataManager();
        QCOMPARE(data->variable("VARIABLE_NAME_Time"), QVariant("Time [mm:ss:zzz]"));
        // addVariable() sets the label alone, under the VARIABLE_NAME_ prefix, while addText()
        // sets both the label and the value under the plain name.
        QVERIFY(!data->containsVariable("Time"));
        QCOMPARE(data->variable("Title"), QVariant("Run 5"));
        QCOMPARE(data->variable("VARIABLE_NAME_Title"), QVariant("Title word"));
        // Names of variables are matched by case, unlike the names of sources: "title" is unknown
        // although "Title" is set, yet "DATA" below finds "Data".
        QVERIFY(!data->containsVariable("title"));
        // An empty text still sets its variable.
        QVERIFY(data->containsVariable("Author"));
        QCOMPARE(data->variable("Author"), QVariant(QString()));
        QCOMPARE(data->variable("Plot").value<QImage>(), plot.toImage());
        QCOMPARE(data->variable("VARIABLE_NAME_Plot"), QVariant("Plot word"));
        QVERIFY(data->model("show plot"));
        // One row makes the picture's band print once. With no rows, as for a missing picture, the
        // band does not appear.
        QCOMPARE(data->model("show plot")->rowCount(), 1);
        // The pointers are compared, so the engine must work on the caller's own model and not on
        // a copy.
        QCOMPARE(data->model("DATA"), m_rows.data());
        QCOMPARE(data->variable("VARIABLE_NAME_Data"), QVariant("Data word"));
        // Save-to-file and printing on a printer are off; printing to PDF is on offer.
        QVERIFY(!dialog->printAction()->isVisible());
        QVERIFY(dialog->printToPdfAction()->isVisible());
        QCOMPARE(dialog->preview()->pageCount(), 1);
        QCOMPARE(parentlessKivoViews(), 1);
    });
    // The picture's view goes once the preview has closed.
    QCOMPARE(parentlessKivoViews(), 0);
}

void TestPDFSetupWidgetLess::nullPictureAndTable()
{
    PDFSetupWidgetLess setup;
    setup.setTemplatePath(templatePath());
    setup.addImage(QStringLiteral("Plot"), QStringLiteral("Plot word"), nullptr);
    setup.addTable(QStringLiteral("Data"), QStringLiteral("Data word"), nullptr);
    // A QPointer turns null when its object is destroyed, which makes it a probe for the model's
    // lifetime. It is declared outside the callback so that it can be read again after the preview
    // has closed.
    QPointer<QAbstractItemModel> empty;

    generateWith(setup, [&](ReportPreviewDialog* dialog, ReportEngine* engine) {
        auto* data = engine->dataManager();
        QVERIFY(data->model("SHOW Plot"));
        // A missing picture still registers its source, but with no rows, and sets neither the
        // picture nor its label. A missing table differs: it gets an empty model and keeps its
        // label.
        QCOMPARE(data->model("SHOW Plot")->rowCount(), 0);
        QVERIFY(!data->containsVariable("Plot"));
        QVERIFY(!data->containsVariable("VARIABLE_NAME_Plot"));
        empty = data->model("Data");
        QVERIFY(empty);
        // Deferred deletes run in the preview's loop: the empty table stays.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(empty);
        QCOMPARE(empty->rowCount(), 0);
        QCOMPARE(empty->columnCount(), 0);
        QCOMPARE(data->variable("VARIABLE_NAME_Data"), QVariant("Data word"));
        QCOMPARE(dialog->preview()->pageCount(), 1);
    });
    // The empty model goes once the preview has closed.
    QVERIFY(empty.isNull());
}

void TestPDFSetupWidgetLess::printingFromThePreview_data()
{
    QTest::addColumn<int>("prints");
    QTest::newRow("closed without printing") << 0;
    QTest::newRow("printed once") << 1;
    QTest::newRow("printed twice") << 2;
}

void TestPDFSetupWidgetLess::printingFromThePreview()
{
    QFETCH(int, prints);
    PDFSetupWidgetLess setup;
    setup.setTemplatePath(templatePath());
    setup.addText(QStringLiteral("Title"), QStringLiteral("Title word"), QStringLiteral("Run 5"));
    setup.addTable(QStringLiteral("Data"), QStringLiteral("Data word"), m_rows.data());
    int saved = 0;
    setup.setPdfSavedCallback([&saved] { ++saved; });

    generateWith(setup, [&](ReportPreviewDialog* dialog, ReportEngine*) {
        FileDialogAnswerer answerer;
        for (int i = 0; i < prints; ++i) {
            // Each print gets its own file name, so a second print cannot hide the absence of the
            // first and both files can be read afterwards.
            answerer.setPath(m_dir->filePath(QStringLiteral("report%1.pdf").arg(i)));
            dialog->printToPdfAction()->trigger();
        }
        QCOMPARE(answerer.count(), prints);
    });

    // The callback runs once per file written, not once per preview: closing without printing
    // gives 0 and printing twice gives 2.
    QCOMPARE(saved, prints);
    for (int i = 0; i < prints; ++i) {
        const QString text = PdfProbe::text(m_dir->filePath(QStringLiteral("report%1.pdf").arg(i)));
        // The text joins the label and the value as the report header does, "Title word" and "Run
        // 5" around a colon. Finding row2, the last of the three rows, shows that the table was
        // printed to its end.
        QVERIFY2(text.contains(QStringLiteral("Title word: Run 5")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("row2")));
    }
}

void TestPDFSetupWidgetLess::failedPrintIsToldAndNotCounted()
{
    PDFSetupWidgetLess setup;
    setup.setTemplatePath(templatePath());
    int saved = 0;
    setup.setPdfSavedCallback([&saved] { ++saved; });
    // The folder does not exist, so the write has to fail. The tags in the name check that the
    // message carries the path as it is, without escaping it.
    const QString target = m_dir->filePath(QStringLiteral("missing/<b>report</b>.pdf"));
    QStringList told;

    generateWith(setup, [&](ReportPreviewDialog* dialog, ReportEngine*) {
        FileDialogAnswerer answerer(target);
        // Has to exist before the print is triggered, because the message box blocks trigger()
        // until something closes it.
        MessageBoxCloser closer;
        dialog->printToPdfAction()->trigger();
        told = closer.texts();
    });

    QCOMPARE(saved, 0);
    QCOMPARE(told.size(), 1);
    // Only the beginning is compared, since the reason after the colon comes from the failed write
    // and may differ between systems.
    QVERIFY2(told.at(0).startsWith(QStringLiteral("The report could not be written to %1: ")
                                       .arg(QDir::toNativeSeparators(target))),
             qPrintable(told.at(0)));
}

void TestPDFSetupWidgetLess::templateThatDoesNotLoad()
{
    PDFSetupWidgetLess setup;
    setup.setTemplatePath(QStringLiteral(":/schemas/none.lrxml"));
    QPixmap plot(10, 10);
    setup.addImage(QStringLiteral("Plot"), QStringLiteral("Plot"), &plot);
    bool saved = false;
    setup.setPdfSavedCallback([&saved] { saved = true; });
    // Closes a preview that should not have opened, and says so.
    bool opened = false;
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });

    setup.generate();
    // When generate() returns without running an event loop, the timer above is still pending. It
    // has to fire here, while the flag it captured by reference exists, and before that flag is
    // checked.
    QCoreApplication::processEvents();

    QVERIFY(!opened);
    QVERIFY(!saved);
    QCOMPARE(parentlessKivoViews(), 0);
}

void TestPDFSetupWidgetLess::previewOffersPrintingOnlyWhenAllowed()
{
    ReportEngine engine;
    QVERIFY(engine.loadFromFile(templatePath()));
    for (bool allowed : {true, false}) {
        // Set before the dialog is built, and a new dialog is built for each value. The action's
        // own visible flag is read, so the dialog need not be shown.
        engine.setPrintVisible(allowed);
        ReportPreviewDialog dialog(engine);
        QCOMPARE(dialog.printAction()->isVisible(), allowed);
    }
}

void TestPDFSetupWidgetLess::lambdaGenerator()
{
    // A generator built without a function answers false instead of trying to call one.
    QCOMPARE(Common::LambdaPdfGenerator().generate(), false);
    for (bool result : {true, false}) {
        int calls = 0;
        Common::LambdaPdfGenerator generator([&] { ++calls; return result; });
        QCOMPARE(generator.generate(), result);
        // The function runs exactly once per generate(), and its answer is handed on unchanged.
        QCOMPARE(calls, 1);
    }
}

QTEST_MAIN(TestPDFSetupWidgetLess)
#include "tst_pdfsetupwidgetless.moc"
