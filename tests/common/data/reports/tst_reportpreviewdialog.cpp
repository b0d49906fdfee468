/*
 * Drives the report preview dialog as a user would, with real key presses, and checks focus,
 * paging, printing and how many pages stay drawn. Each test calls open(), which writes the
 * template to a temporary directory, loads it into a new engine, adds a model of numbered rows and
 * waits for an active dialog that has pages. The row count is what makes a report short or long.
 * The tests then send keys to whichever widget has the focus, so they depend on the window being
 * active.
 */
#include "common/data/reports/ReportEngine.h"
#include "common/data/reports/ReportPageView.h"
#include "common/data/reports/ReportPreviewDialog.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/PdfProbe.h"

#include <QAction>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

using namespace Common::Reports;

namespace {

// A page 1000 tall with a body of 800: a title, then rows of 50 under a
// column header on every page.
const QByteArray kTemplate = R"(<report>
  <page width="1000" height="1000" left="0" top="0" right="0" bottom="0"/>
  <band kind="pageHeader" height="100"><text width="1000" height="100">Head</text></band>
  <band kind="pageFooter" height="100"><text width="1000" height="100">Page $P{page}</text></band>
  <band kind="reportHeader" height="100"><text width="1000" height="100" size="20">Title</text></band>
  <band kind="dataHeader" source="rows" height="100"><text width="1000" height="100">COLUMNS</text></band>
  <band kind="data" source="rows" height="50"><text width="1000" height="50">$D{Time}</text></band>
</report>)";

// The column's name is stored under Qt::UserRole and matches the $D{Time} field of the template.
// The model belongs to the parent, so the caller doesn't delete it.
QStandardItemModel* rowsModel(int rows, QObject* parent)
{
    auto* model = new QStandardItemModel(rows, 1, parent);
    model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Time"), Qt::UserRole);
    for (int r = 0; r < rows; ++r)
        model->setData(model->index(r, 0), QStringLiteral("row %1").arg(r));
    return model;
}

} // namespace

class TestReportPreviewDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void tabReachesEveryButtonWithFocusShown();
    void keys_data();
    void keys();
    void onlyThePagesNearTheViewAreDrawn();

private:
    // An engine over `rows` rows and its preview, shown and active.
    void open(int rows);

    // The order matters on destruction: members go in reverse, so the dialog is destroyed before
    // the engine it was built on, and the directory goes last.
    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ReportEngine> m_engine;
    QScopedPointer<ReportPreviewDialog> m_dialog;
};

// Qt Test runs this before each test function and each data row. The old dialog goes first,
// because open() replaces the engine that the dialog was given by reference.
void TestReportPreviewDialog::init()
{
    m_dialog.reset();
    m_dir.reset(new QTemporaryDir());
    QVERIFY(m_dir->isValid());
}

void TestReportPreviewDialog::open(int rows)
{
    m_engine.reset(new ReportEngine());
    const QString path = m_dir->filePath(QStringLiteral("template.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kTemplate);
    // Closing flushes the template to disk before the engine opens the same path.
    file.close();
    QVERIFY(m_engine->loadFromFile(path));
    // The engine is the model's parent, so replacing the engine also frees the rows of the test
    // before.
    m_engine->dataManager()->addModel(QStringLiteral("rows"), rowsModel(rows, m_engine.data()), false);
    m_dialog.reset(new ReportPreviewDialog(*m_engine));
    m_dialog->show();
    // QApplication::focusWidget() is null while no widget of the application has the focus, and
    // the tests send their keys to it.
    QApplication::setActiveWindow(m_dialog.data());
    QVERIFY(QTest::qWaitForWindowActive(m_dialog.data()));
    // Runs the event loop until the pages are there, so they may be laid out after show() has
    // returned.
    QTRY_VERIFY(m_dialog->preview()->pageCount() > 0);
}

// Tab goes round the pages and every button, each showing that it has the
// focus; Enter on a button does what it says.
void TestReportPreviewDialog::tabReachesEveryButtonWithFocusShown()
{
    open(40);
    ReportPreviewDialog& dialog = *m_dialog;
    QCOMPARE(QApplication::focusWidget(), dialog.preview());
    QList<QWidget*> reached;
    // The focus starts on the pages, so the empty list is what lets the first Tab through. The
    // loop ends when the focus is back on the pages; the limit of 20 stops a focus chain that
    // never returns there, and the check below then fails.
    for (int tab = 0; tab < 20 && (reached.isEmpty() || QApplication::focusWidget() != dialog.preview()); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QCOMPARE(reached.last(), dialog.preview());
    for (QAction* action : {dialog.printToPdfAction(), dialog.previousPageAction(), dialog.nextPageAction(),
                            dialog.closeAction()}) {
        QPushButton* button = dialog.buttonOf(action);
        QVERIFY2(reached.contains(button), qPrintable(action->text()));
        button->setFocus();
        // The same button is drawn with and without the focus. Equal images would mean that a
        // keyboard user can't see where the focus is.
        const QImage focused = button->grab().toImage();
        dialog.preview()->setFocus();
        QVERIFY2(button->grab().toImage() != focused, qPrintable(action->text()));
    }
    // The last turn of the loop left the focus on the pages, so this image is the focused one.
    const QImage pagesFocused = dialog.preview()->grab().toImage();
    dialog.buttonOf(dialog.nextPageAction())->setFocus();
    QVERIFY(dialog.preview()->grab().toImage() != pagesFocused);

    // The focus is still on the next-page button. A body of 800 holds at most 16 rows of 50, so 40
    // rows are sure to have a second page to turn to.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog.pageText(), QStringLiteral("Page 2 of %1").arg(dialog.preview()->pageCount()));
    dialog.buttonOf(dialog.closeAction())->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!dialog.isVisible());
}

void TestReportPreviewDialog::keys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("fromButton");
    // The page shown after the keys, counted from the end when negative.
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("printed");
    // Every case runs twice, as the keys must work the same whether the pages or a button has the
    // focus.
    for (const bool fromButton : {false, true}) {
        const char* from = fromButton ? ", on a button" : ", on the pages";
        QTest::addRow("Page Down turns a page%s", from) << "PgDown, PgDown" << fromButton << 3 << false << false;
        QTest::addRow("End goes to the last page%s", from) << "End" << fromButton << -1 << false << false;
        QTest::addRow("Page Up turns back%s", from) << "End, PgUp" << fromButton << -2 << false << false;
        QTest::addRow("Home goes to the first page%s", from) << "End, Home" << fromButton << 1 << false << false;
        QTest::addRow("Ctrl+P prints to PDF%s", from) << "Ctrl+P" << fromButton << 1 << false << true;
        QTest::addRow("Escape closes%s", from) << "Esc" << fromButton << 1 << true << false;
    }
}

void TestReportPreviewDialog::keys()
{
    QFETCH(QString, keys);
    QFETCH(bool, fromButton);
    QFETCH(int, page);
    QFETCH(bool, closed);
    QFETCH(bool, printed);
    open(200);
    ReportPreviewDialog& dialog = *m_dialog;
    const int pages = dialog.preview()->pageCount();
    // With six pages or more, pages 1 and 3, the last and the last but one are all different, so a
    // key that lands on the wrong page can't pass by chance.
    QVERIFY(pages > 5);
    if (fromButton)
        dialog.buttonOf(dialog.nextPageAction())->setFocus();
    const QString pdf = m_dir->filePath(QStringLiteral("keys.pdf"));
    // Set up before any key is sent, because Ctrl+P is expected to ask for a file once and the
    // other keys not at all.
    FileDialogAnswerer answerer(pdf);
    // Each key becomes a sequence of its own; QKeySequence would read "End, PgUp" whole as one
    // sequence of two combinations.
    for (const QString& key : keys.split(QStringLiteral(", "))) {
        const QKeySequence sequence(key);
        QCOMPARE(sequence.count(), 1);
        const auto combined = sequence[0];
        // A combination holds key and modifiers in one value: "Ctrl+P" splits into Key_P and
        // ControlModifier. The focus widget is asked for again at each key, since a key may move
        // the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(combined & ~Qt::KeyboardModifierMask),
                        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
    }
    QCOMPARE(dialog.isVisible(), !closed);
    QCOMPARE(answerer.count(), printed ? 1 : 0);
    QCOMPARE(QFile::exists(pdf), printed);
    // The PDF must hold the whole report, not just the page in view.
    if (printed)
        QCOMPARE(PdfProbe::pages(pdf), pages);
    if (!closed) {
        // Counts from the end for negative pages: of 15 pages, -1 gives 15 + 1 - 1 = 15 and -2
        // gives 14.
        const int expected = page > 0 ? page : pages + 1 + page;
        QCOMPARE(dialog.preview()->currentPage(), expected);
        QCOMPARE(dialog.pageText(), QStringLiteral("Page %1 of %2").arg(expected).arg(pages));
    }
}

// A long report keeps a few pages drawn whatever its length: those in view
// and a couple either side, drawn again when they come back.
void TestReportPreviewDialog::onlyThePagesNearTheViewAreDrawn()
{
    open(20000);
    ReportPageView& view = *m_dialog->preview();
    // 13 rows on the first page and 14 on every further one.
    QCOMPARE(view.pageCount(), 1 + (20000 - 13 + 13) / 14);
    // Allows for two pages partly in view at once, plus kKeptAround before and after them.
    const int most = 2 + 2 * ReportPageView::kKeptAround;
    // Far jumps, so that pages drawn earlier fall out of reach. Going from the last page back to 3
    // needs a page near the start drawn afresh.
    for (int page : {1, 700, view.pageCount(), 3}) {
        view.setCurrentPage(page);
        // Grabbing paints the viewport at once, so the count of kept pages is read after the
        // drawing.
        const QImage shown = view.viewport()->grab().toImage();
        QVERIFY2(view.keptPages() >= 1 && view.keptPages() <= most, qPrintable(QString::number(view.keptPages())));
        // The page is drawn: its text darkens some of it.
        int dark = 0;
        // Looks at every second pixel both ways, a quarter of them, to keep the scan short.
        for (int y = 0; y < shown.height(); y += 2) {
            for (int x = 0; x < shown.width(); x += 2)
                dark += qGray(shown.pixel(x, y)) < 100 ? 1 : 0;
        }
        QVERIFY2(dark > 20, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(dark)));
    }
}

QTEST_MAIN(TestReportPreviewDialog)
#include "tst_reportpreviewdialog.moc"
