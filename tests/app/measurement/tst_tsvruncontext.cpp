/*
 * Checks the stand's run context: its defaults, what a confirmed setup writes to QSettings, how a
 * later load reads it back, and the peak index that lives beside them in memory only. init()
 * isolates the settings and puts collectWarnings() in charge of Qt's messages; cleanup() restores
 * the former handler and fails the test if anything was collected. Unlike the force gauge's
 * context, this one stores the date and time and brings them back.
 */
#include "app/measurement/StandInfoImpl.h"
#include "app/measurement/StandRunContextHandler.h"
#include "app/measurement/TsvRunContext.h"
#include "tests/app/measurement/ContextSetupDriver.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/ModalDriver.h"

#include <QSettings>
#include <QTemporaryDir>

using namespace Ryn::Stand::RunContext;

namespace {

// Any warning (QSettings warns about an empty key) fails the test.
QStringList g_warnings;
// A message handler is a plain function pointer and cannot carry a captured object, hence the
// global list. Critical messages are collected as well as warnings; those that contain
// propagateSizeHints are skipped.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(QLatin1String("propagateSizeHints")))
        g_warnings << message;
}

QStringList keys(const QString& group)
{
    QSettings settings;
    settings.beginGroup(group);
    QStringList out = settings.childKeys();
    // Sorted, so the comparisons don't depend on the order in which the settings store returns its
    // keys.
    out.sort();
    return out;
}

} // namespace

class TestTsvRunContext : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstStart();
    void confirmedDateAndTimeSurviveRestart();
    void unreadableStoredDateBecomesToday();
    void peakIndex();
    void peakIndexText_data();
    void peakIndexText();

private:
    QScopedPointer<QTemporaryDir> m_settings;
    QtMessageHandler m_previous = nullptr;
};

void TestTsvRunContext::init()
{
    m_settings.reset(new QTemporaryDir());
    isolateSettings(m_settings->path());
    // Cleared before the handler goes in, so a case answers only for its own messages.
    g_warnings.clear();
    m_previous = qInstallMessageHandler(collectWarnings);
}

void TestTsvRunContext::cleanup()
{
    // Restored first, because a failing QVERIFY2 returns at once and would leave the collecting
    // handler installed.
    qInstallMessageHandler(m_previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
}

void TestTsvRunContext::firstStart()
{
    Ryn::Stand::TsvRunContext context;
    context.load();

    QCOMPARE(context.pdfSettings(), QSet<RunContextValue>({Author, Title, TimePlot, DistancePlot, Data}));
    QCOMPARE(context.context().summary, QStringLiteral("Summary"));
    QCOMPARE(context.context().date, QDate::currentDate());
    QVERIFY(context.context().time.isValid());
    QCOMPARE(context.peakIndex(), -1);
}

void TestTsvRunContext::confirmedDateAndTimeSurviveRestart()
{
    Ryn::Stand::TsvRunContext context;
    context.load();
    context.setPeakIndex(4);
    QStringList names;
    whenModal([&names](QWidget* dialog) {
        ContextSetupDriver setup(dialog);
        names = setup.names();
        setup.editor<QDateEdit>(QStringLiteral("Date"))->setDate(QDate(2024, 3, 5));
        setup.editor<QTimeEdit>(QStringLiteral("Time"))->setTime(QTime(7, 8, 9));
        setup.check(QStringLiteral("Distance plot"))->setChecked(false);
        setup.press("buttonSave");
    });
    context.setup();

    // Eleven rows; the peak index has none and no key.
    QCOMPARE(names, QStringList({"Author", "Date", "Time", "Title", "Introduction", "Summary", "Header",
                                 "Footer", "Time plot", "Distance plot", "Data"}));
    // Eight keys for eleven rows: the two plots and the data have a tick in the PDF group but no
    // value to store.
    QCOMPARE(keys(QStringLiteral("StandRunCtxValues")),
             QStringList({"Author", "Date", "Footer", "Header", "Introduction", "Summary", "Time", "Title"}));
    QCOMPARE(keys(QStringLiteral("StandRunCtxPdf")),
             QStringList({"Author", "Data", "Date", "Distance plot", "Footer", "Header", "Introduction", "Summary",
                          "Time", "Time plot", "Title"}));
    QCOMPARE(QSettings().value(QStringLiteral("StandRunCtxValues/Date")).toString(), QStringLiteral("05-03-2024"));
    QCOMPARE(QSettings().value(QStringLiteral("StandRunCtxValues/Time")).toString(), QStringLiteral("07:08:09"));
    QCOMPARE(context.peakIndex(), 4);

    Ryn::Stand::TsvRunContext restarted;
    restarted.load();
    QCOMPARE(restarted.context().date, QDate(2024, 3, 5));
    QCOMPARE(restarted.context().time, QTime(7, 8, 9));
    QCOMPARE(restarted.pdfSettings(), QSet<RunContextValue>({Author, Title, TimePlot, Data}));
    // The index of 4 survived the setup but not the restart, since it has no key to be stored
    // under.
    QCOMPARE(restarted.peakIndex(), -1);
}

void TestTsvRunContext::unreadableStoredDateBecomesToday()
{
    // The 31st of February does not parse. The date alone falls back to today; the valid time
    // beside it is kept.
    QSettings().setValue(QStringLiteral("StandRunCtxValues/Date"), QStringLiteral("31-02-2024"));
    QSettings().setValue(QStringLiteral("StandRunCtxValues/Time"), QStringLiteral("07:08:09"));

    Ryn::Stand::TsvRunContext context;
    context.load();

    QCOMPARE(context.context().date, QDate::currentDate());
    QCOMPARE(context.context().time, QTime(7, 8, 9));
    // The group exists: no default texts.
    QVERIFY(context.context().author.isEmpty());
}

void TestTsvRunContext::peakIndex()
{
    Ryn::Stand::TsvRunContext context;
    context.setPeakIndex(7);
    QCOMPARE(context.context().peakIndex, 7);
    context.clearPeakIndex();
    QCOMPARE(context.context().peakIndex, -1);

    RunContext record;
    record.peakIndex = 3;
    record.title = QStringLiteral("From a file");
    context.setContext(record);
    QCOMPARE(context.peakIndex(), 3);
    QCOMPARE(context.context().title, QStringLiteral("From a file"));
    QVERIFY(InfoImpl().keyName(PeakIndex).isEmpty());
}

void TestTsvRunContext::peakIndexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");

    QTest::newRow("decimal") << "12" << 12;
    QTest::newRow("negative") << "-1" << -1;
    // The record starts with 5, so text that isn't a number must leave that 5 in place.
    QTest::newRow("not a number keeps it") << "x1" << 5;
    QTest::newRow("empty keeps it") << "" << 5;
}

void TestTsvRunContext::peakIndexText()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    RunContext record;
    record.peakIndex = 5;
    RunContextHandler handler(&record);

    handler.setText(PeakIndex, text);

    QCOMPARE(record.peakIndex, index);
    QCOMPARE(handler.value(PeakIndex), QVariant(index));
    QCOMPARE(handler.text(PeakIndex), QString::number(index));
    // An int is the index's own type, yet setValue() must leave it alone; in this test the index
    // changes through setText() only: "12" makes it 12 and the 99 is ignored.
    handler.setValue(PeakIndex, QVariant(99));
    QCOMPARE(record.peakIndex, index);
    QVERIFY(!handler.value(TimePlot).isValid());
    QVERIFY(handler.text(Data).isEmpty());
}

QTEST_MAIN(TestTsvRunContext)
#include "tst_tsvruncontext.moc"
