/*
 * Feeds the program's real window with numbers up to the limits of a double and checks that it
 * keeps its default size, with readable axes and the expected tool tips. One window lives for the
 * whole run. Each data row changes the page, loads a CSV file through the page's own button or
 * emits results from the stand controller, then waits until the table and the plots have caught up
 * before anything is measured. The order of the rows matters, because a usual run is also checked
 * right after a huge one.
 */
#include "tests/app/shell/window/DefaultSizeWindow.h"

#include "app/communication/stand/StandResultLineParser.h"
#include "app/measurement/gauge/tab/CTabForcemeter.h"
#include "app/measurement/gauge/tab/TabForceGaugeBundle.h"
#include "app/measurement/gauge/tab/TabForceGaugeImplemetation.h"
#include "app/measurement/stand/composition/TabViewBundle.h"
#include "app/measurement/stand/composition/TabViewContext.h"
#include "app/measurement/stand/view/CTabStandView.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/support/TimeFactor.h"

#include <QDir>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

namespace {

constexpr int kStandViewPage = 1;
constexpr int kGaugePage = 3;
// The load actions are indexes into the page's iconActions(), so adding or moving an action there
// means changing them.
constexpr int kGaugeLoadAction = 5;
constexpr int kStandLoadAction = 7;
const QByteArray kGaugeHeader = "#Time [ms];Force [N];\n";
const QByteArray kStandHeader = "#Time [ms];Force [N];Position [mm];Distance [mm];\n";
// As long as a number may be on an axis and still read as one.
constexpr int kLongestAxisLabel = 16;

// Compares the displayed text as a whole, so the expected text must be written as the table rounds
// it. A table without rows gives false, which lets a caller poll until the rows arrive.
bool showsText(const QTableView& table, const QString& text)
{
    const QAbstractItemModel& model = *table.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (model.index(row, column).data().toString() == text)
                return true;
        }
    }
    return false;
}

// Tells whether the plots have caught up with the table. Hidden plots are passed over, and a page
// with no visible curve counts as complete.
bool curvesHoldEveryRow(const QWidget& page, int rows)
{
    for (const QwtPlot* plot : page.findChildren<QwtPlot*>()) {
        // The list is filtered by item type, which is what makes the static_cast to a curve below
        // valid.
        for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            if (plot->isVisible() && static_cast<const QwtPlotCurve*>(item)->dataSize() != size_t(rows))
                return false;
        }
    }
    return true;
}

// What the user reads when hovering the first cell that shows the text.
QString hoveredToolTip(QTableView& table, const QString& text)
{
    const QAbstractItemModel& model = *table.model();
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            if (index.data().toString() != text)
                continue;
            // Brings the cell into the viewport first; otherwise its centre could lie outside the
            // visible part and the hover would miss it.
            table.scrollTo(index);
            const QPoint centre = table.visualRect(index).center();
            QHelpEvent hover(QEvent::ToolTip, centre, table.viewport()->mapToGlobal(centre));
            // sendEvent delivers the event before it returns, so the tool tip can be read on the
            // next line without waiting.
            QCoreApplication::sendEvent(table.viewport(), &hover);
            // No visible tool tip becomes an empty string, the value the data rows use for "none".
            const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
            QToolTip::hideText();
            return shown;
        }
    }
    // A sentence instead of an empty string, so a missing cell cannot pass for a cell without a
    // tool tip.
    return QStringLiteral("no cell shows %1").arg(text);
}

// Axis labels that do not read as a short number, or an axis without any.
QStringList unreadableAxes(const QWidget& page)
{
    QStringList unreadable;
    for (const QwtPlot* plot : page.findChildren<QwtPlot*>()) {
        if (!plot->isVisible())
            continue;
        for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
            // Labels stand at the major ticks only, so the other ticks are left out.
            const QList<double> ticks = plot->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick);
            if (ticks.size() < 2)
                unreadable << QStringLiteral("axis %1 with %2 labels").arg(axis).arg(ticks.size());
            for (double tick : ticks) {
                const QString text = plot->axisScaleDraw(axis)->label(tick).text();
                bool number = false;
                text.toDouble(&number);
                // A label passes with at most 16 characters if it parses as a number or holds a
                // colon, as a time does. "1.5e+308" has 8 characters and passes;
                // "-1.7976931348623157e+308" has 24 and is reported.
                if (text.size() > kLongestAxisLabel || (!number && !text.contains(QLatin1Char(':'))))
                    unreadable << QStringLiteral("axis %1 label \"%2\"").arg(axis).arg(text);
            }
        }
    }
    return unreadable;
}

} // namespace

// Numbers far beyond a run's usual ones, from a file or from the stand, in
// the real window at its default size: no cell text, statistic or axis label
// makes the window wider, also once a usual run replaces them.
class TestHugeNumbersAtDefaultSize : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowKeepsItsSize_data();
    void windowKeepsItsSize();

private:
    void loadFile(int loadAction, const QByteArray& text);
    void standResults(const QStringList& lines);

    QTemporaryDir m_dir;
    // Plain pointers, so that cleanupTestCase() decides the order of deletion. They start as null,
    // which makes deleting them harmless if initTestCase() stops early.
    ProgramRoots* m_roots = nullptr;
    MainWindowTrProvider* m_windowTexts = nullptr;
    Ryn::MainWindow* m_window = nullptr;
    int m_files = 0;
};

void TestHugeNumbersAtDefaultSize::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The font comes before the window, so that the window is built and sized with it from the
    // start.
    DefaultSizeWindow::useDesktopFont();
    m_roots = new ProgramRoots;
    m_windowTexts = new MainWindowTrProvider;
    m_window = DefaultSizeWindow::make(*m_roots, *m_windowTexts);
    QVERIFY(DefaultSizeWindow::showAtDefaultSize(m_window));
    QVERIFY(QDir().mkpath(DefaultSizeWindow::screenshotFolder()));
}

void TestHugeNumbersAtDefaultSize::cleanupTestCase()
{
    // The window was built on the texts and on the tabs and controller of the roots, so it has to
    // go before them.
    delete m_window;
    delete m_windowTexts;
    delete m_roots;
}

void TestHugeNumbersAtDefaultSize::loadFile(int loadAction, const QByteArray& text)
{
    // The counter gives each load its own file, run0.csv, run1.csv and so on, so no row reads the
    // file of another.
    const QString path = m_dir.filePath(QStringLiteral("run%1.csv").arg(m_files++));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
    // Closing writes out what is still buffered, so the program reads the complete file.
    file.close();
    // Must exist before the click, because the file dialog opens while the click is being handled.
    FileDialogAnswerer answerer(path);
    m_window->currentPage()->iconActions().at(loadAction)->button()->click();
    // Exactly one dialog must have been answered; with none, the action index probably no longer
    // points at the load action.
    QCOMPARE(answerer.count(), 1);
}

void TestHugeNumbersAtDefaultSize::standResults(const QStringList& lines)
{
    // The signals are emitted on the program's own controller, so the results take the usual way
    // into the run without a device.
    Ryn::Stand::HLStandController& stand = m_roots->program->deviceContext().standController();
    Ryn::Stand::StandRunData& run = m_roots->program->standViewBundle().context().run().runData();
    const int rowsBefore = run.count();
    emit stand.runningStateChanged(true);
    for (const QString& line : lines) {
        Ryn::Communication::Stand::StandResult result;
        // The lines go through the real parser, so the huge numbers are read from text just as a
        // device's would be.
        QVERIFY(Ryn::Communication::StandResultLineParser(line, &result, nullptr));
        emit stand.resultReceived(result);
    }
    emit stand.runningStateChanged(false);
    // Compared without returning to the event loop, so each result has to be stored while its
    // signal is being emitted. Starting a run keeps the earlier rows, hence the sum.
    QCOMPARE(run.count(), lines.size() + rowsBefore);
}

void TestHugeNumbersAtDefaultSize::windowKeepsItsSize_data()
{
    QTest::addColumn<int>("page");
    // An empty file or an empty list of lines means that this kind of input is skipped for the
    // row.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("standLines");
    // A cell of the table, and the tool tip it shows ("" for none).
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("toolTip");

    // Rows run in turn on the one window: each leaves it for the next.
    QTest::newRow("gauge file near the largest doubles")
        << kGaugePage
        << kGaugeHeader + "0;1.7e308;\n100;-1.7e308;\n200;1.7976931348623157e308;\n"
                          "300;-1.7976931348623157e308;\n400;4.9e-324;\n500;-1e-300;\n"
        << QStringList() << "-1.79769313e+308" << "-1.7976931348623157e+308";
    // The row above shows its number shortened to -1.79769313e+308 and gives all digits in the
    // tool tip; -123456789012.34 is shown in full and so expects none.
    QTest::newRow("gauge file, large but usual, next")
        << kGaugePage << kGaugeHeader + "0;-123456789012.34;\n100;-2.25;\n200;0.000012125;\n"
        << QStringList() << "-123456789012.34" << "";
    // The stand's table shortens further than the gauge's: -1.7976931348623157e308 reads
    // -1.8e+308, and the tool tip again holds the full number.
    QTest::newRow("stand result lines of 1e308 N")
        << kStandViewPage << QByteArray()
        << QStringList{"0 N;0 mm;0 mm;0 ms", "1e308 N;12.5 mm;3.25 mm;100 ms",
                       "-1.7976931348623157e308 N;-1.7976931348623157e308 mm;"
                       "1.7976931348623157e308 mm;200 ms"}
        << "-1.8e+308" << "-1.7976931348623157e+308";
    // 1e+308 loses no digits in its short form, so no tool tip is expected despite its size.
    QTest::newRow("stand file near the largest doubles")
        << kStandViewPage
        << kStandHeader + "0;1e308;0;0;\n100;-1.7976931348623157e308;1e-300;1.7e308;\n"
        << QStringList() << "1e+308" << "";
    QTest::newRow("stand file, large but usual, next")
        << kStandViewPage
        << kStandHeader + "0;-99999.999;-9999.999;0;\n100;2.5;11.5;9999.999;\n" << QStringList()
        << "-99999.999" << "";
}

void TestHugeNumbersAtDefaultSize::windowKeepsItsSize()
{
    QFETCH(int, page);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, standLines);
    QFETCH(QString, shown);
    QFETCH(QString, toolTip);

    m_window->changePage(page, true);
    if (!file.isEmpty())
        loadFile(page == kGaugePage ? kGaugeLoadAction : kStandLoadAction, file);
    if (!standLines.isEmpty())
        standResults(standLines);
    // Taken after the page change, so that the searches below stay within the page under test.
    QWidget& current = *m_window->currentPage();
    auto* table = current.findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(table);
    // The table takes new rows once a scroll period.
    QTRY_VERIFY_WITH_TIMEOUT(showsText(*table, shown), TestSupport::scaledMs(3000));
    // The plots redraw once a refresh period, then lay out their axes.
    QTRY_VERIFY_WITH_TIMEOUT(curvesHoldEveryRow(current, table->model()->rowCount()),
                             TestSupport::scaledMs(3000));
    // Handling the first round can post further layout requests; the second delivers those before
    // the window is measured.
    for (int round = 0; round < 2; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    // Saved before the checks, so a failing row still leaves its picture. The row's name becomes
    // the file name, with underscores for spaces.
    m_window->grab().save(DefaultSizeWindow::screenshotFolder() + QLatin1Char('/')
                          + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')
                          + QStringLiteral(".png"));

    QCOMPARE(m_window->size(), DefaultSizeWindow::kSize);
    // Shows what the contents ask for, even where the window has not yet grown to meet it.
    const QSize needed = m_window->minimumSizeHint();
    QVERIFY2(needed.width() <= DefaultSizeWindow::kSize.width()
                 && needed.height() <= DefaultSizeWindow::kSize.height(),
             qPrintable(QStringLiteral("the window needs %1 x %2")
                            .arg(needed.width())
                            .arg(needed.height())));
    const QStringList faults = unreadableAxes(current);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Comes last because it may scroll the table and open a tool tip, which should not affect the
    // picture or the measurements.
    QCOMPARE(hoveredToolTip(*table, shown), toolTip);
}

QTEST_MAIN(TestHugeNumbersAtDefaultSize)
#include "tst_hugenumbersatdefaultsize.moc"
