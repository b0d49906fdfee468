#include "app/main/MainFunc.h"
#include "app/shell/window/MainWindow.h"
#include "common/shell/context/MessageBoxContext.h"
#include "common/shell/context/ProgramContextCommon.h"
#include "common/shell/tabs/AbstractGuiTab.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/translation/IAppRetranlator.h"
#include "common/shell/window/Ui_MainWindowForm.h"
#include "tests/support/FifoWriterLater.h"
#include "tests/support/ListedPorts.h"
#include "tests/support/TimeFactor.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace {

// What a user sees of one page: the header title, the tab button's tool tip
// and the page's entry in the "View" menu.
struct PageTexts
{
    QString title;
    QString toolTip;
    QString menuEntry;
};

struct Seen
{
    QLocale::Language systemLanguage = QLocale::AnyLanguage;
    QLocale::Language language = QLocale::AnyLanguage;
    bool englishMarked = false;
    bool polishMarked = false;
    QList<PageTexts> pages;
    // Texts of every label and button of every page that read like a key.
    QStringList keys;
};

// Installed before the language's own catalogues, so Qt asks it only for
// the texts those catalogues lack; it records them and translates nothing.
// Qt's own classes' texts (contexts "QLineEdit", "QPlatformTheme", ...) are
// left to Qt.
class MissingTextRecorder : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int = -1) const override
    {
        const QString where = QString::fromUtf8(context);
        const bool qtOwn = where.size() > 1 && where.at(0) == QLatin1Char('Q') && where.at(1).isUpper()
                           && where != QLatin1String("QObject");
        QString text = where + QLatin1String(" / ") + QString::fromUtf8(source);
        if (disambiguation && *disambiguation)
            text += QLatin1String(" (") + QString::fromUtf8(disambiguation) + QLatin1Char(')');
        if (!qtOwn && source && *source && !missing.contains(text))
            missing << text;
        return QString();
    }

    mutable QStringList missing;
};

bool readsLikeKey(const QString& text)
{
    return text.startsWith(QLatin1String("Tab "), Qt::CaseInsensitive);
}

void look(Common::ProgramContextCommon& common, Ryn::MainWindow& window, Seen& seen)
{
    seen.systemLanguage = QLocale::system().language();
    seen.language = common.appRetranslator().language();
    Common::Ui_MainWindowForm& form = window.form();
    seen.englishMarked = form.actionEnglish->font().bold();
    seen.polishMarked = form.actionPolish->font().bold();
    for (int i = 0; i < form.subPages->count(); ++i) {
        window.changePage(i, true);
        auto* page = qobject_cast<Common::AbstractGuiTab*>(form.subPages->widget(i));
        if (!page)
            continue;
        seen.pages.append(PageTexts{form.tabTitle->text(),
                           page->tabButton() ? page->tabButton()->toolTip() : QString(),
                           page->menuAction()->text()});
        for (const QLabel* label : page->findChildren<QLabel*>()) {
            if (readsLikeKey(label->text()))
                seen.keys << label->text();
        }
        for (const QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
            if (readsLikeKey(button->text()) || readsLikeKey(button->toolTip()))
                seen.keys << button->text() + button->toolTip();
        }
    }
}

} // namespace

class TestFreshStart : public QObject
{
    Q_OBJECT

private slots:
    void systemLanguageWithoutCatalogueStartsInEnglish();
    void everyPageHasItsPolishTexts();
    void settingsFileThatIsNoFile_data();
    void settingsFileThatIsNoFile();
    void polishStartTranslatesTheTerminalLog();
    void settingsThatCannotBeWritten_data();
    void settingsThatCannotBeWritten();
};

namespace {

using Look = std::function<void(Common::ProgramContextCommon&, Ryn::MainWindow&)>;

// Runs the whole program with its settings in `folder` (or `settingsFolder`,
// when given); once its window is shown, `look` runs from the event loop and
// the window closes. The texts of the message boxes shown go to `boxes`, when
// given. Returns the program's exit code.
int runProgram(const QString& folder, const Look& look, QStringList* boxes = nullptr,
               const QString& settingsFolder = QString())
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       settingsFolder.isEmpty() ? folder : settingsFolder);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));

    TestSupport::ListedPorts ports;
    Ryn::ProgramSeams seams;
    seams.ports = &ports;
    seams.started = [&look, boxes](Common::ProgramContextCommon& common, Ryn::ProgramContext&,
                                   Ryn::MainWindow& window) {
        if (boxes) {
            common.messageBoxContext().messageBoxHandler().setBoxRunner([boxes](QMessageBox& box) {
                *boxes << box.text();
                return int(QMessageBox::Ok);
            });
        }
        QTimer::singleShot(0, &window, [&] {
            look(common, window);
            window.close();
        });
    };
    char name[] = "Morvane";
    char* argv[] = {name, nullptr};
    int argc = 1;
    return Ryn::mainfunc(argc, argv, seams);
}

// The program with empty settings in a fresh folder, but for `settings`.
int runFreshProgram(const Look& look, const QVariantHash& settings = {})
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return -1;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    {
        // Where the program keeps its settings.
        QSettings stored(QStringLiteral("Varnek"), QStringLiteral("Varnek Morvane"));
        for (auto it = settings.constBegin(); it != settings.constEnd(); ++it)
            stored.setValue(it.key(), it.value());
    }
    return runProgram(folder.path(), look);
}

} // namespace

void TestFreshStart::systemLanguageWithoutCatalogueStartsInEnglish()
{
    // A fresh Debian desktop: the C locale, no settings, no install file.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    Seen seen;
    bool stored = true;
    QCOMPARE(runFreshProgram([&](Common::ProgramContextCommon& common, Ryn::MainWindow& window) {
                 look(common, window, seen);
                 stored = QSettings().contains(QStringLiteral("Translation"));
             }),
             0);

    QCOMPARE(seen.systemLanguage, QLocale::C);
    QCOMPARE(seen.language, QLocale::English);
    QVERIFY(seen.englishMarked);
    QVERIFY(!seen.polishMarked);

    const QStringList titles{"Search", "Stand", "Stand configuration", "Force gauge", "Terminal",
                             "Application Configuration"};
    QCOMPARE(seen.pages.size(), titles.size());
    for (int i = 0; i < titles.size(); ++i) {
        const PageTexts& page = seen.pages.at(i);
        QCOMPARE(page.title, titles.at(i).toUpper());
        QCOMPARE(page.toolTip, titles.at(i));
        QCOMPARE(page.menuEntry, titles.at(i));
    }
    QCOMPARE(seen.keys, QStringList());
    // The language stays the user's to choose.
    QVERIFY(!stored);
}

void TestFreshStart::everyPageHasItsPolishTexts()
{
    MissingTextRecorder recorder;
    bool switched = false;
    QCOMPARE(runFreshProgram([&](Common::ProgramContextCommon& common, Ryn::MainWindow& window) {
                 QCoreApplication::installTranslator(&recorder);
                 // Every widget and registered object reads its texts again.
                 switched = common.appRetranslator().setLanguage(QLocale::Polish);
                 for (int i = 0; i < window.form().subPages->count(); ++i) {
                     window.changePage(i, true);
                     QCoreApplication::sendPostedEvents();
                     QCoreApplication::processEvents();
                 }
                 // The recorder is live: a text no catalogue has is noted.
                 QCoreApplication::translate("Probe", "in no catalogue");
                 QCoreApplication::removeTranslator(&recorder);
             }),
             0);

    QVERIFY(switched);
    QVERIFY(recorder.missing.removeOne(QStringLiteral("Probe / in no catalogue")));
    QCOMPARE(recorder.missing, QStringList());
}

void TestFreshStart::settingsFileThatIsNoFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("temporaryArea");
    const QString application = QStringLiteral("Varnek/Varnek Morvane.conf");
    QTest::newRow("FIFO") << application << "fifo" << true;
    QTest::newRow("folder") << application << "folder" << true;
    QTest::newRow("the organisation's file a FIFO") << "Varnek.conf" << "fifo" << true;
    // Read by every file dialog for its history.
    QTest::newRow("Qt's own file a FIFO") << "QtProject.conf" << "fifo" << true;
    QTest::newRow("FIFO, no temporary folder") << application << "fifo" << false;
    QTest::newRow("regular file: used") << application << "file" << true;
}

// A settings file that is no regular file neither stops the start (a FIFO
// would block QSettings for ever) nor is replaced: the program starts on its
// defaults, says so once, and keeps its settings elsewhere.
void TestFreshStart::settingsFileThatIsNoFile()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, temporaryArea);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // A temporary area with settings of its own in which no temporary folder
    // can be made: its path leaves room for the organisation's file but not
    // for a temporary folder's name.
    const QByteArray temporaryBefore = qgetenv("TMPDIR");
    if (!temporaryArea) {
        QString area = folder.path();
        while (area.size() < 4080)
            area += QLatin1Char('/') + QString(qMin(200, 4079 - area.size()), QLatin1Char('t'));
        QVERIFY(QDir().mkpath(area));
        QSettings(area + QStringLiteral("/Varnek.conf"), QSettings::IniFormat)
            .setValue(QStringLiteral("Probe/kept"), QStringLiteral("yes"));
        QVERIFY(!QTemporaryDir(area + QStringLiteral("/Varnek Morvane-XXXXXX")).isValid());
        qputenv("TMPDIR", QFile::encodeName(area));
    }
    const QString path = folder.filePath(file);
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    std::unique_ptr<TestSupport::FifoWriterLater> writer;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        writer = std::make_unique<TestSupport::FifoWriterLater>(path, TestSupport::scaledMs(5000));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QSettings stored(path, QSettings::IniFormat);
        stored.setValue(QStringLiteral("Probe/kept"), QStringLiteral("yes"));
    }
    QStringList boxes;
    QString kept;
    QString storeFile;
    bool shown = false;
    QCOMPARE(runProgram(
                 folder.path(),
                 [&](Common::ProgramContextCommon&, Ryn::MainWindow& window) {
                     shown = window.isVisible();
                     // Reads Qt's own settings for its history, as every
                     // file dialog of the program does.
                     const QFileDialog dialog(&window);
                     const QSettings settings;
                     kept = settings.value(QStringLiteral("Probe/kept")).toString();
                     storeFile = settings.fileName();
                 },
                 &boxes),
             0);
    const bool fifoReleased = writer && writer->cameIn();
    writer.reset();
    if (temporaryBefore.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporaryBefore);

    QVERIFY(shown);
    QVERIFY(!fifoReleased);
    const QFileInfo after(path);
    if (kind == QLatin1String("file")) {
        QCOMPARE(kept, QStringLiteral("yes"));
        QCOMPARE(boxes, QStringList());
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("Version")).toString(),
                 QStringLiteral("25.09.15"));
        return;
    }
    QCOMPARE(kept, QString());
    QVERIFY2(!storeFile.startsWith(folder.path()), qPrintable(storeFile));
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.first().contains(QDir::toNativeSeparators(path).toHtmlEscaped()),
             qPrintable(boxes.first()));
    // Left as it was.
    QVERIFY(after.exists() && !after.isFile());
    QCOMPARE(after.isDir(), kind == QLatin1String("folder"));
}

// The log's column titles come only from its retranslation: a program that
// starts in Polish shows them in Polish without a switch by hand.
void TestFreshStart::polishStartTranslatesTheTerminalLog()
{
    QStringList headers;
    QLocale::Language language = QLocale::AnyLanguage;
    QCOMPARE(runFreshProgram(
                 [&](Common::ProgramContextCommon& common, Ryn::MainWindow&) {
                     language = common.appRetranslator().language();
                     const auto* log =
                         common.terminalTab()->findChild<QTableView*>(QStringLiteral("logTableView"));
                     if (!log)
                         return;
                     for (int column = 0; column < log->model()->columnCount(); ++column)
                         headers << log->model()->headerData(column, Qt::Horizontal).toString();
                 },
                 {{QStringLiteral("Translation"), QStringLiteral("polish")}}),
             0);

    QCOMPARE(language, QLocale::Polish);
    QCOMPARE(headers, QStringList({"WE/WY", "Interfejs", "Data", "Czas", "Wiadomość"}));
}

void TestFreshStart::settingsThatCannotBeWritten_data()
{
    QTest::addColumn<bool>("fromTheStart");
    QTest::newRow("from the start, then a language switch and the close") << true;
    QTest::newRow("only the window's place at the close") << false;
}

// Settings that cannot be written are told once, naming the file and the
// cause, however many writes fail alike. A regular file where the settings
// folder belongs stops every write, even as root.
void TestFreshStart::settingsThatCannotBeWritten()
{
    QFETCH(bool, fromTheStart);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsFolder = folder.filePath(QStringLiteral("settings"));
    const QString organisation = settingsFolder + QStringLiteral("/Varnek");
    if (fromTheStart)
        QVERIFY(QFile(settingsFolder).open(QIODevice::WriteOnly));
    QStringList boxes;
    int boxesBeforeClose = -1;
    bool switched = false;
    QCOMPARE(runProgram(
                 folder.path(),
                 [&](Common::ProgramContextCommon& common, Ryn::MainWindow&) {
                     if (fromTheStart) {
                         switched = common.appRetranslator().setLanguage(QLocale::Polish);
                         QCoreApplication::processEvents();
                     } else {
                         // Gone from under the program, a file in its place.
                         QVERIFY(QDir(organisation).removeRecursively());
                         QVERIFY(QFile(organisation).open(QIODevice::WriteOnly));
                     }
                     boxesBeforeClose = boxes.size();
                 },
                 &boxes, settingsFolder),
             0);

    QCOMPARE(switched, fromTheStart);
    QCOMPARE(boxesBeforeClose, fromTheStart ? 1 : 0);
    QCOMPARE(boxes.size(), 1);
    const QString path = QDir::toNativeSeparators(organisation + QStringLiteral("/Varnek Morvane.conf"));
    QVERIFY2(boxes.first().startsWith(QStringLiteral("The settings could not be saved to:")),
             qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(path.toHtmlEscaped()), qPrintable(boxes.first()));
    QVERIFY2(boxes.first().contains(QStringLiteral("Not a directory")), qPrintable(boxes.first()));
}

QTEST_APPLESS_MAIN(TestFreshStart)
#include "tst_freshstart.moc"
