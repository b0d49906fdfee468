/*
 * Checks how the force gauge's run context is loaded, edited in its setup dialog and kept in
 * QSettings. Each test starts from settings isolated by init(), and a restart is played by loading
 * a second TfRunContext from what the first one stored. Dialog tests hand a script to whenModal()
 * before calling setup(), and ContextSetupDriver finds rows by their names. The same integer ids
 * run through the rowKinds and handler tables: 0 is the author, 1 the date, 8 the plot and 9 the
 * data.
 */
#include "tests/app/measurement/ContextSetupDriver.h"
#include "app/measurement/FgPdfTranslatorInfo.h"
#include "app/measurement/FgRunContextHandler.h"
#include "app/measurement/RunContextTrProvider.h"
#include "app/measurement/TfRunContext.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/ModalDriver.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

using namespace Ryn::Fg::RunContext;

class TestTfRunContext : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void firstStart();
    void confirmedSetupIsStoredButNotTheDate();
    void cancelStoresNothing();
    void partialGroupKeepsBuiltInValues();
    void rowKinds_data();
    void rowKinds();
    void handler_data();
    void handler();
    void polish();

private:
    QScopedPointer<QTemporaryDir> m_settings;
};

// Runs before each test function and each data row, so nothing stored by one case can reach the
// next.
void TestTfRunContext::init()
{
    m_settings.reset(new QTemporaryDir());
    isolateSettings(m_settings->path());
}

void TestTfRunContext::firstStart()
{
    Ryn::TfRunContext context;
    // The second of slack covers a record whose time has lost its milliseconds: a start at
    // 12:00:00.900 could be recorded as 12:00:00.000.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    context.load();
    const Context record = context.context();

    QCOMPARE(record.author, QStringLiteral("Author"));
    QCOMPARE(record.title, QStringLiteral("Title"));
    QCOMPARE(record.introduction, QStringLiteral("Introduction"));
    QCOMPARE(record.summary, QStringLiteral("Summary"));
    QCOMPARE(record.header, QStringLiteral("Header"));
    QCOMPARE(record.footer, QStringLiteral("Footer"));
    QVERIFY(QDateTime(record.date, record.time) >= before);
    QVERIFY(QDateTime(record.date, record.time) <= QDateTime::currentDateTime());
    QCOMPARE(context.pdfSettings(), QSet<ContextValue>({Author, Title, Plot, Data}));
    // Loading writes nothing.
    QVERIFY(QSettings().childGroups().isEmpty());
}

void TestTfRunContext::confirmedSetupIsStoredButNotTheDate()
{
    Ryn::TfRunContext context;
    context.load();
    QStringList names;
    // The script has to be in place before setup() opens the dialog. It fills names by reference,
    // and the checks read it after setup() returns.
    whenModal([&names](QWidget* dialog) {
        ContextSetupDriver setup(dialog);
        names = setup.names();
        setup.editor<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Pull test"));
        setup.editor<QDateEdit>(QStringLiteral("Date"))->setDate(QDate(2024, 3, 5));
        setup.check(QStringLiteral("Author"))->setChecked(false);
        setup.check(QStringLiteral("Summary"))->setChecked(true);
        setup.press("buttonSave");
    });
    context.setup();

    QCOMPARE(names, QStringList({"Author", "Date", "Time", "Title", "Introduction", "Summary", "Header",
                                 "Footer", "Plot", "Data"}));
    QCOMPARE(context.context().title, QStringLiteral("Pull test"));
    QCOMPARE(context.context().date, QDate(2024, 3, 5));
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("FgRunCtxValues/Title")).toString(), QStringLiteral("Pull test"));
    QVERIFY(!settings.contains(QStringLiteral("FgRunCtxValues/Date")));
    QVERIFY(!settings.contains(QStringLiteral("FgRunCtxValues/Time")));
    QCOMPARE(settings.value(QStringLiteral("FgRunCtxPdf/Author")), QVariant(false));
    QCOMPARE(settings.value(QStringLiteral("FgRunCtxPdf/Summary")), QVariant(true));
    settings.beginGroup(QStringLiteral("FgRunCtxPdf"));
    // One key for each of the ten rows, unchecked ones included, so a cleared box is stored as
    // false instead of being left out.
    QCOMPARE(settings.childKeys().size(), 10);
    settings.endGroup();

    Ryn::TfRunContext restarted;
    restarted.load();
    QCOMPARE(restarted.context().title, QStringLiteral("Pull test"));
    QCOMPARE(restarted.context().date, QDate::currentDate());
    // The built-in choice was Author, Title, Plot and Data; clearing Author and ticking Summary
    // leaves these four.
    QCOMPARE(restarted.pdfSettings(), QSet<ContextValue>({Title, Summary, Plot, Data}));
}

void TestTfRunContext::cancelStoresNothing()
{
    Ryn::TfRunContext context;
    context.load();
    whenModal([](QWidget* dialog) {
        ContextSetupDriver setup(dialog);
        setup.editor<QLineEdit>(QStringLiteral("Title"))->setText(QStringLiteral("Dropped"));
        setup.check(QStringLiteral("Plot"))->setChecked(false);
        setup.press("buttonCancel");
    });
    context.setup();

    QCOMPARE(context.context().title, QStringLiteral("Title"));
    QVERIFY(context.pdfSettings().contains(Plot));
    QVERIFY(QSettings().childGroups().isEmpty());
}

void TestTfRunContext::partialGroupKeepsBuiltInValues()
{
    // One stored key is enough to make its group count as present, and the built-in values then
    // stay out: the author is empty rather than "Author", and the PDF choice is Data alone.
    QSettings().setValue(QStringLiteral("FgRunCtxValues/Title"), QStringLiteral("Stored"));
    QSettings().setValue(QStringLiteral("FgRunCtxPdf/Data"), true);

    Ryn::TfRunContext context;
    context.load();

    QCOMPARE(context.context().title, QStringLiteral("Stored"));
    QVERIFY(context.context().author.isEmpty());
    QCOMPARE(context.pdfSettings(), QSet<ContextValue>({Data}));
}

void TestTfRunContext::rowKinds_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<quint64>("kind");
    QTest::addColumn<bool>("editor");

    // The kinds go beyond 32 bits, hence quint64. In these rows an editor goes with bit 0x100: the
    // footer's 0x101 has it, the plot's 0x400000001 does not.
    QTest::newRow("author") << 0 << quint64(0x101) << true;
    QTest::newRow("date") << 1 << quint64(0x200000101) << true;
    QTest::newRow("time") << 2 << quint64(0x100000101) << true;
    QTest::newRow("footer") << 7 << quint64(0x101) << true;
    QTest::newRow("plot") << 8 << quint64(0x400000001) << false;
    QTest::newRow("data") << 9 << quint64(0x400000001) << false;
    // Id 10 is one past the last row; its kind differs from the plot's only in the lowest bit.
    QTest::newRow("unknown") << 10 << quint64(0x400000000) << false;
}

void TestTfRunContext::rowKinds()
{
    QFETCH(int, id);
    QFETCH(quint64, kind);
    QFETCH(bool, editor);
    const PdfTranslatorInfo info;
    QCOMPARE(info.rowKind(id), kind);
    QCOMPARE(info.hasEditor(id), editor);
    QVERIFY(!info.valueFromContext(id));
    QCOMPARE(info.headers(), QStringList({"PDF", "Parameter", "Value"}));
}

void TestTfRunContext::handler_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("textBack");

    QTest::newRow("author") << 0 << "Ann" << QVariant(QStringLiteral("Ann")) << "Ann";
    QTest::newRow("date") << 1 << "05-03-2024" << QVariant(QDate(2024, 3, 5)) << "05-03-2024";
    // A day that does not exist gives a null QDate, still a date variant, whereas the plot and
    // data rows below expect a variant with no type at all.
    QTest::newRow("no such date") << 1 << "31-02-2024" << QVariant(QDate()) << "";
    QTest::newRow("date, other order") << 1 << "2024-03-05" << QVariant(QDate()) << "";
    QTest::newRow("time") << 2 << "07:08:09" << QVariant(QTime(7, 8, 9)) << "07:08:09";
    QTest::newRow("plot has no value") << 8 << "x" << QVariant() << "";
    QTest::newRow("data has no value") << 9 << "x" << QVariant() << "";
}

void TestTfRunContext::handler()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    QFETCH(QString, textBack);
    Context record;
    RunContextHandler handler(&record);

    handler.setText(id, text);

    QCOMPARE(handler.value(id), value);
    QCOMPARE(handler.text(id), textBack);
    // A variant of another type changes nothing.
    handler.setValue(id, QVariant(3.5));
    QCOMPARE(handler.value(id), value);
    // Id 3 is the title. QVariant could convert both the date here and the 3.5 above to a string,
    // so being convertible is not enough for a value to be taken.
    handler.setValue(3, QDate(2024, 1, 1));
    QVERIFY(record.title.isEmpty());
}

void TestTfRunContext::polish()
{
    QTranslator app;
    QTranslator common;
    QVERIFY(app.load(QStringLiteral(":/i18n/polish.qm")));
    QVERIFY(common.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QCoreApplication::installTranslator(&app);
    QCoreApplication::installTranslator(&common);

    Ryn::TfRunContext context;
    context.load();
    const Ryn::RunContextTrProvider names;

    // The record's words are fixed at load time: they are expected to stay Polish with both
    // translators gone.
    QCoreApplication::removeTranslator(&common);
    QCoreApplication::removeTranslator(&app);
    QCOMPARE(context.context().author, QStringLiteral("Autor"));
    QCOMPARE(context.context().title, QStringLiteral("Tytuł"));
    QCOMPARE(context.context().introduction, QStringLiteral("Wstęp"));
    QCOMPARE(context.context().footer, QStringLiteral("Stopka"));
    QCoreApplication::installTranslator(&app);
    QCOMPARE(names.fgValueName(2), QStringLiteral("Godzina"));
    QCOMPARE(names.fgValueName(8), QStringLiteral("Wykres"));
    // Ids are numbered apart for the two kinds of run: 9 is the data row for the gauge but the
    // distance plot for the stand, and the stand has no name for 11.
    QCOMPARE(names.standValueName(9), QStringLiteral("Wykres względem dystansu"));
    QVERIFY(names.standValueName(11).isEmpty());
    QCoreApplication::removeTranslator(&app);
}

QTEST_MAIN(TestTfRunContext)
#include "tst_tfruncontext.moc"
