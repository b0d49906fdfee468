/*
 * Drives LocationFilePathGetter through a QFileDialog and checks the path it returns, the folder
 * it starts in and the folder it remembers. getPath() blocks in the modal dialog, so a
 * FileDialogAnswerer is set up to answer it and to record how the dialog was configured. The
 * remembered folder lives in QSettings under "SavedFilePaths/" plus the key, and it changes at
 * confirm(), not at getPath(). The settings are redirected once and cleared before each data row,
 * so no row sees a folder left by another. The filter texts of Common::FileTypes are checked here
 * too.
 */
#include "common/data/files/FileTypes.h"
#include "common/data/files/LocationFilePathGetter.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/support/TimeFactor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using Common::LocationFilePathGetter;

class TestLocationFilePathGetter : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls the private slots in declaration order, initTestCase() once at the start and
    // init() before each data row. A slot ending in _data fills the table for the slot of the same
    // name without that ending.
    void initTestCase();
    void init();
    void filterTexts_data();
    void filterTexts();
    void filterTextsFollowTheLanguage();
    void startFolder_data();
    void startFolder();
    void chosenFileRemembersItsFolder_data();
    void chosenFileRemembersItsFolder();
    void cancelledDialogStoresNothing();
    void typedNameWithoutSuffixGetsTheFilters_data();
    void typedNameWithoutSuffixGetsTheFilters();
    void answerAfterTheNameFieldTookTheFocus_data();
    void answerAfterTheNameFieldTookTheFocus();

private:
    // Kept apart from m_files, so the settings store does not mix with the files the dialogs pick.
    // Both folders are deleted when the test object goes.
    QTemporaryDir m_settingsDir;
    QTemporaryDir m_files;
};

void TestLocationFilePathGetter::initTestCase()
{
    QVERIFY(m_settingsDir.isValid());
    QVERIFY(m_files.isValid());
    // Has to happen before the first init(), which clears whatever store QSettings() opens;
    // without the redirection that would be the one of the account running the tests.
    isolateSettings(m_settingsDir.path());
}

void TestLocationFilePathGetter::init()
{
    QSettings().clear();
}

void TestLocationFilePathGetter::filterTexts_data()
{
    // QTest checks the type of a cell against its column, hence the 0u literals; a plain string
    // literal is stored as a QString.
    QTest::addColumn<unsigned int>("code");
    QTest::addColumn<QString>("filter");
    QTest::newRow("csv") << 0u << "CSV files (*.csv)";
    QTest::newRow("json") << 1u << "JSON files (*.json)";
    QTest::newRow("txt") << 2u << "TXT files (*.txt)";
    QTest::newRow("png") << 3u << "Image files (*.png)";
    QTest::newRow("s19") << 4u << "Firmware files (*.S19)";
    QTest::newRow("hex") << 5u << "Firmware files (*.hex)";
    // The code after the last known one gives a single space, not an empty string.
    QTest::newRow("unknown") << 6u << " ";
}

void TestLocationFilePathGetter::filterTexts()
{
    QFETCH(unsigned int, code);
    QFETCH(QString, filter);
    QCOMPARE(Common::FileTypes::filter(code), filter);
}

// The text is looked up at each call: filterTexts() has already read the CSV filter in English,
// and the same call answers in Polish while the translator is installed.
void TestLocationFilePathGetter::filterTextsFollowTheLanguage()
{
    QTranslator polish;
    QVERIFY(polish.load(QStringLiteral(":/i18n/commonlib_polish.qm")));
    QVERIFY(QCoreApplication::installTranslator(&polish));
    const QString csv = Common::FileTypes::filter(Common::FileTypes::Csv);
    const QString firmware = Common::FileTypes::filter(Common::FileTypes::Hex);
    // Removed before the comparisons, because a failing QCOMPARE returns from the function at
    // once.
    QCoreApplication::removeTranslator(&polish);

    QCOMPARE(csv, QStringLiteral("Pliki CSV (*.csv)"));
    QCOMPARE(firmware, QStringLiteral("Pliki oprogramowania układowego (*.hex)"));
}

void TestLocationFilePathGetter::startFolder_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // "C:/" does not exist here, so the home folder stands in for it.
    const QString fallback = QDir("C:/").exists() ? QStringLiteral("C:/") : QDir::homePath();
    QTest::newRow("empty key") << QString() << QString() << fallback;
    QTest::newRow("nothing remembered") << "StandResult" << QString() << fallback;
    QTest::newRow("remembered") << "StandResult" << "/data/runs" << "/data/runs";
    // Results start in the home folder wherever "C:/" exists.
    QTest::newRow("results, nothing remembered") << "Results" << QString() << QDir::homePath();
}

void TestLocationFilePathGetter::startFolder()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // Rows with nothing stored leave the entry out altogether, which is not the same state as an
    // entry holding an empty string.
    if (!stored.isEmpty())
        QSettings().setValue("SavedFilePaths/" + key, stored);
    // A key differing only in case is another purpose.
    QSettings().setValue("SavedFilePaths/standresult", "/elsewhere");

    QCOMPARE(LocationFilePathGetter(false, key, 0).lastDirectory(), expected);
}

void TestLocationFilePathGetter::chosenFileRemembersItsFolder_data()
{
    QTest::addColumn<bool>("saveMode");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("save: a new file") << true << "new.json";
    QTest::newRow("open: an existing file") << false << "existing.json";
}

// Starts in m_files and picks a file in its subfolder "runs", so a remembered folder that moved
// can be told from one that stayed.
void TestLocationFilePathGetter::chosenFileRemembersItsFolder()
{
    QFETCH(bool, saveMode);
    QFETCH(QString, fileName);
    QVERIFY(QDir(m_files.path()).mkpath("runs"));
    const QString folder = m_files.filePath("runs");
    // The open row needs this file on disk, since its dialog runs in ExistingFile mode. The save
    // row names new.json, which is not created.
    QFile existing(folder + "/existing.json");
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QSettings().setValue("SavedFilePaths/StandWorkspace", m_files.path());

    LocationFilePathGetter getter(saveMode, "StandWorkspace", Common::FileTypes::Json);
    FileDialogAnswerer answerer(folder + "/" + fileName);
    const QString path = getter.getPath();

    QCOMPARE(path, folder + "/" + fileName);
    // Remembered once the file was saved or read, not for the choice alone.
    QCOMPARE(QSettings().value("SavedFilePaths/StandWorkspace").toString(), m_files.path());
    // Stores the folder of the chosen file without its name: ".../runs/new.json" leaves
    // ".../runs".
    getter.confirm();
    QCOMPARE(QSettings().value("SavedFilePaths/StandWorkspace").toString(), folder);
    QVERIFY(answerer.seen().opened);
    QCOMPARE(answerer.seen().directory, m_files.path());
    QCOMPARE(answerer.seen().nameFilters, QStringList{"JSON files (*.json)"});
    QCOMPARE(answerer.seen().fileMode,
             saveMode ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QCOMPARE(answerer.seen().acceptMode,
             saveMode ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
}

// An answerer built without a path cancels the dialog. init() has emptied the settings, so a
// missing entry afterwards shows that nothing was written.
void TestLocationFilePathGetter::cancelledDialogStoresNothing()
{
    LocationFilePathGetter getter(true, "ForceGaugeResult", Common::FileTypes::Csv);
    FileDialogAnswerer answerer;
    QCOMPARE(getter.getPath(), QString());
    QVERIFY(answerer.seen().opened);
    QVERIFY(!QSettings().contains("SavedFilePaths/ForceGaugeResult"));
}

void TestLocationFilePathGetter::typedNameWithoutSuffixGetsTheFilters_data()
{
    QTest::addColumn<bool>("saveMode");
    QTest::addColumn<uint>("fileType");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    // The casts give the cells exactly the column's type, uint.
    QTest::newRow("save: CSV without suffix") << true << uint(Common::FileTypes::Csv) << "run1"
                                              << "run1.csv";
    QTest::newRow("save: CSV with its suffix") << true << uint(Common::FileTypes::Csv)
                                               << "run1.csv" << "run1.csv";
    // A suffix other than the filter's is kept, so run1.txt does not turn into run1.txt.csv.
    QTest::newRow("save: another suffix stays") << true << uint(Common::FileTypes::Csv)
                                                << "run1.txt" << "run1.txt";
    QTest::newRow("save: JSON without suffix") << true << uint(Common::FileTypes::Json) << "prog"
                                               << "prog.json";
    // Opening leaves the name as typed; an added ".csv" would point to a file other than the
    // existing "plain".
    QTest::newRow("open: an existing file as named") << false << uint(Common::FileTypes::Csv)
                                                     << "plain" << "plain";
}

void TestLocationFilePathGetter::typedNameWithoutSuffixGetsTheFilters()
{
    QFETCH(bool, saveMode);
    QFETCH(uint, fileType);
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFile existing(m_files.filePath("plain"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    LocationFilePathGetter getter(saveMode, "ForceGaugeResult", fileType);
    FileDialogAnswerer answerer(m_files.filePath(typed));
    QCOMPARE(getter.getPath(), m_files.filePath(chosen));
}

void TestLocationFilePathGetter::answerAfterTheNameFieldTookTheFocus_data()
{
    QTest::addColumn<bool>("saveMode");
    QTest::newRow("save") << true;
    QTest::newRow("open") << false;
}

// On a busy machine the answer comes after the dialog is active and its name
// field has the focus, which selectFile() does not write into.
void TestLocationFilePathGetter::answerAfterTheNameFieldTookTheFocus()
{
    QFETCH(bool, saveMode);
    const QString chosen = m_files.filePath("late.csv");
    QFile existing(chosen);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();

    // Declared before the timer, as are the other captured locals, so the timer is destroyed first
    // and its callback cannot touch dead variables.
    std::unique_ptr<FileDialogAnswerer> answerer;
    bool focused = false;
    QElapsedTimer waited;
    waited.start();
    QTimer watch;
    watch.setInterval(5);
    // getPath() does not return until the dialog closes, so this callback does its work from
    // inside the dialog's own event loop. "fileNameEdit" is the object name of the name field in
    // Qt's own, non-native file dialog.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        // Once seen, the focus stays recorded, even if it moves on or the dialog closes.
        focused = focused || (name && name->hasFocus());
        // Answers once, at the first sight of the focus. After the scaled 5000 ms it answers
        // without the focus too, so getPath() returns and QVERIFY(focused) reports the failure
        // instead of the test hanging.
        if (!answerer && (focused || waited.elapsed() > TestSupport::scaledMs(5000)))
            answerer = std::make_unique<FileDialogAnswerer>(chosen);
    });
    watch.start();
    LocationFilePathGetter getter(saveMode, "ForceGaugeResult", Common::FileTypes::Csv);
    const QString path = getter.getPath();
    QVERIFY(focused);
    QCOMPARE(path, chosen);
}

QTEST_MAIN(TestLocationFilePathGetter)
#include "tst_locationfilepathgetter.moc"
