// A stand run in the real window, at the screen sizes the program runs at,
// in English and in Polish: while the results arrive, every number of the
// run's table shows whole, from the first row to the last, also the short
// ones that arrived before a longer one; after the run as well.
#include "tests/app/shell/window/DefaultSizeWindow.h"

#include "app/communication/controllers/HLStandController.h"
#include "app/communication/stand/StandResultLineParser.h"
#include "app/measurement/stand/composition/TabViewBundle.h"
#include "app/measurement/stand/composition/TabViewContext.h"
#include "common/shell/translation/IAppRetranlator.h"
#include "tests/support/TimeFactor.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>

namespace {

constexpr int kStandViewPage = 1;

// Cells whose text the view would cut ("1..." for 12.50), with what they need.
QStringList cutCells(QTableView& table)
{
    QStringList cut;
    const QAbstractItemModel& model = *table.model();
    const QHeaderView& columns = *table.horizontalHeader();
    const int grid = table.showGrid() ? 1 : 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            const int needed = table.sizeHintForIndex(index).width();
            const int room = columns.sectionSize(column) - grid;
            if (needed > room)
                cut << QStringLiteral("row %1 column %2 \"%3\": %4 px in %5")
                           .arg(row)
                           .arg(column)
                           .arg(index.data().toString())
                           .arg(needed)
                           .arg(room);
        }
    }
    return cut;
}

} // namespace

class TestLiveRunNumbers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void numbersShowWholeWhileTheRunGoes_data();
    void numbersShowWholeWhileTheRunGoes();

private:
    ProgramRoots* m_roots = nullptr;
    MainWindowTrProvider* m_windowTexts = nullptr;
    Ryn::MainWindow* m_window = nullptr;
};

void TestLiveRunNumbers::initTestCase()
{
    DefaultSizeWindow::useDesktopFont();
    m_roots = new ProgramRoots;
    m_windowTexts = new MainWindowTrProvider;
    m_window = DefaultSizeWindow::make(*m_roots, *m_windowTexts);
    QVERIFY(DefaultSizeWindow::showAtDefaultSize(m_window));
}

void TestLiveRunNumbers::cleanupTestCase()
{
    delete m_window;
    delete m_windowTexts;
    delete m_roots;
}

void TestLiveRunNumbers::numbersShowWholeWhileTheRunGoes_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QSize>("size");
    for (const QSize& size : {QSize(1024, 768), QSize(1280, 1024)}) {
        const QByteArray at = QByteArray::number(size.width()) + " x "
                              + QByteArray::number(size.height());
        QTest::newRow("English, " + at) << QLocale::English << size;
        QTest::newRow("Polish, " + at) << QLocale::Polish << size;
    }
}

void TestLiveRunNumbers::numbersShowWholeWhileTheRunGoes()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QSize, size);
    QVERIFY(m_roots->common->appRetranslator().setLanguage(language));
    QCoreApplication::sendPostedEvents();
    m_window->resize(size);
    m_window->changePage(kStandViewPage, true);
    auto* table = m_window->currentPage()->findChild<QTableView*>(QStringLiteral("tableView"));
    QVERIFY(table);
    // Cleared as the user clears it: the run before is gone, and the next
    // one's time and distance start again.
    m_roots->program->standViewBundle().context().tabController().onClearDataClicked();
    QTRY_COMPARE(table->model()->rowCount(), 0);

    // Each number longer than the last, as a run's force climbs, then the
    // far ends of the stand's range: every line a batch of its own.
    const QStringList lines{
        "0.00 N;0.000 mm;0.000 mm;0 ms",          "1.25 N;0.125 mm;0.125 mm;10 ms",
        "12.50 N;1.250 mm;1.250 mm;100 ms",      "166.70 N;12.500 mm;12.500 mm;1000 ms",
        "-1234.56 N;123.456 mm;123.456 mm;10000 ms",
        "4999.99 N;999.999 mm;999.999 mm;100000 ms",
        "-4999.99 N;-999.999 mm;1999.998 mm;3600000 ms",
        "2.50 N;0.500 mm;2000.000 mm;3600010 ms"};
    Ryn::Stand::HLStandController& stand = m_roots->program->deviceContext().standController();
    emit stand.runningStateChanged(true);
    for (int n = 0; n < lines.size(); ++n) {
        Ryn::Communication::Stand::StandResult result;
        QVERIFY(Ryn::Communication::StandResultLineParser(lines.at(n), &result, nullptr));
        emit stand.resultReceived(result);
        // The table takes new rows once a scroll period; what it does with
        // them before it paints is all done once the events posted are.
        QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), n + 1, TestSupport::scaledMs(3000));
        QCoreApplication::sendPostedEvents();
        const QStringList cut = cutCells(*table);
        QVERIFY2(cut.isEmpty(), qPrintable(QStringLiteral("after line %1:\n").arg(n)
                                           + cut.join(QLatin1Char('\n'))));
    }
    emit stand.runningStateChanged(false);
    QCoreApplication::sendPostedEvents();
    const QStringList cut = cutCells(*table);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // Every column in reach: the layout gives the table the width it claims.
    QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
}

QTEST_MAIN(TestLiveRunNumbers)
#include "tst_liverunnumbers.moc"
