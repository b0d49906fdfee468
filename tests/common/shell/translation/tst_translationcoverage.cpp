/*
 * Checks that the texts shown by the program have a finished Polish translation. checkCoverage()
 * runs lupdate over source folders into a scratch .ts file, gathers its warnings, adds the calls
 * hiddenContexts() finds by pattern, and looks up each extracted message in the catalogues.
 * Problems are collected in a Coverage instead of stopping the run, so one failure message can
 * list them together. One test applies this to the real sources; the other applies it to a small
 * fixture with known gaps, to show that the check does report them.
 */
#include "tests/support/TsCatalogue.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::TsMessage;

namespace {

// What lupdate finds in the sources, held against the Polish catalogues.
struct Coverage
{
    // Set when a step failed. The other fields may then be incomplete, so callers test this first.
    QString error;
    // Number of messages lupdate extracted, translated or not.
    int found = 0;
    // Texts the code shows that have no finished Polish translation.
    QStringList untranslated;
    // Catalogue entries marked unfinished, or with an empty translation.
    QStringList unfinished;
    // What the scanner could not place (a tr() outside a known class, whose
    // context would be a guess) or cannot see at all (a literal text handed to
    // translate() under a context held in a variable).
    QStringList unplaced;
};

// Gives the form used in reports, such as "QObject / Row new", with a comment added in brackets
// when there is one.
QString describe(const TsMessage& message)
{
    QString text = message.context + QLatin1String(" / ") + message.source;
    if (!message.comment.isEmpty())
        text += QLatin1String(" (") + message.comment + QLatin1Char(')');
    return text;
}

// Joins the three parts that identify a message. The zero characters keep the borders apart:
// without them "ab" + "c" and "a" + "bc" would give the same key.
QString messageKey(const TsMessage& message)
{
    return message.context + QChar(0) + message.source + QChar(0) + message.comment;
}

// A plural message counts as translated only if none of its forms is empty.
bool isTranslated(const TsMessage& message)
{
    if (!message.finished || message.translations.isEmpty())
        return false;
    for (const QString& translation : message.translations) {
        if (translation.isEmpty())
            return false;
    }
    return true;
}

// Prefers the lupdate installed with the Qt in use over one on the PATH. Returns an empty string
// when neither exists.
QString lupdatePath()
{
    const QString besideQt = QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1String("/lupdate");
    if (QFileInfo(besideQt).isExecutable())
        return besideQt;
    return QStandardPaths::findExecutable(QStringLiteral("lupdate"));
}

// lupdate reads translate("Context", "text") only with both literal; a text
// under a context in a variable never reaches the catalogue check.
void hiddenContexts(const QString& root, const QStringList& sourceFolders, QStringList* found)
{
    // Matches a name, a comma and an opening quote, as in translate(context, "Hidden text"). A
    // literal context starts with a quote and does not match, nor does a call whose second
    // argument is a variable. \s also covers line breaks, so a call split over two lines is found.
    static const QRegularExpression call(
        QStringLiteral("\\btranslate\\(\\s*[A-Za-z_][A-Za-z0-9_:]*\\s*,\\s*\""));
    for (const QString& folder : sourceFolders) {
        QDirIterator files(QDir(root).filePath(folder), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            QRegularExpressionMatchIterator matches = call.globalMatch(text);
            while (matches.hasNext()) {
                const int line = text.leftRef(matches.next().capturedStart()).count(QLatin1Char('\n')) + 1;
                *found << QDir(root).relativeFilePath(file.fileName()) + QLatin1Char(':')
                              + QString::number(line)
                              + QLatin1String(": a text under a context the scanner cannot read");
            }
        }
    }
    found->sort();
}

// Runs lupdate over the source folders (below root, which is also the
// include root) and checks every text it finds against the catalogues.
Coverage checkCoverage(const QString& root, const QStringList& sourceFolders,
                       const QStringList& catalogues)
{
    Coverage coverage;
    const QString lupdate = lupdatePath();
    QTemporaryDir scratch;
    if (lupdate.isEmpty() || !scratch.isValid()) {
        coverage.error = QStringLiteral("lupdate (qttools5-dev-tools) or a scratch folder is missing");
        return coverage;
    }
    const QString extracted = scratch.filePath(QStringLiteral("found.ts"));
    QStringList arguments;
    for (const QString& folder : sourceFolders)
        arguments << QDir(root).filePath(folder);
    // Quoted includes are resolved against root, as in "src/Gadget.h". -ts has to come last, since
    // the names after it are taken as output files.
    arguments << QStringLiteral("-I") << root << QStringLiteral("-locations") << QStringLiteral("none")
              << QStringLiteral("-no-obsolete") << QStringLiteral("-ts") << extracted;
    QProcess process;
    // Warnings arrive on the error channel; merging lets the single readAll() below pick them up.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, arguments);
    // The order matters: exit status and exit code mean something only once the process has
    // finished.
    if (!process.waitForFinished(TestSupport::scaledMs(60000)) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        coverage.error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(process.readAll());
        return coverage;
    }
    // The parser's warnings come as "<file>:<line>: <text>".
    static const QRegularExpression warning(QStringLiteral("^(.+):(\\d+): (.+)$"));
    // Output without a file and line number is ignored. A match has its path made relative to
    // root, so reports and expected values don't depend on where the sources lie.
    for (const QString& line : QString::fromLocal8Bit(process.readAll()).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = warning.match(line.trimmed());
        if (match.hasMatch())
            coverage.unplaced << QDir(root).relativeFilePath(match.captured(1)) + QLatin1Char(':')
                                     + match.captured(2) + QLatin1String(": ") + match.captured(3);
    }

    // Runs after the warnings are in, so that its sort puts both kinds into one stable order.
    hiddenContexts(root, sourceFolders, &coverage.unplaced);

    QHash<QString, TsMessage> known;
    for (const QString& catalogue : catalogues) {
        const QList<TsMessage> messages = TestSupport::readTsCatalogue(catalogue, &coverage.error);
        if (!coverage.error.isEmpty()) {
            coverage.error.prepend(catalogue + QLatin1String(": "));
            return coverage;
        }
        for (const TsMessage& message : messages) {
            // Entries no longer in use are neither reported as unfinished nor entered in the
            // lookup. A shown text whose only entry has vanished is therefore reported as
            // untranslated.
            const bool vanished = message.type == QLatin1String("vanished")
                                  || message.type == QLatin1String("obsolete");
            if (vanished)
                continue;
            if (!isTranslated(message))
                coverage.unfinished << QFileInfo(catalogue).fileName() + QLatin1String(": ")
                                           + describe(message);
            // Unfinished entries go in too. If two catalogues share a key, the one read later
            // replaces the earlier.
            known.insert(messageKey(message), message);
        }
    }

    const QList<TsMessage> shown = TestSupport::readTsCatalogue(extracted, &coverage.error);
    coverage.found = shown.size();
    for (const TsMessage& message : shown) {
        // An entry that exists but is unfinished counts as missing here, so such a text appears in
        // both lists, while an unfinished entry the code no longer shows appears only among the
        // unfinished.
        const auto entry = known.constFind(messageKey(message));
        if (entry == known.constEnd() || !isTranslated(*entry))
            coverage.untranslated << describe(message);
    }
    return coverage;
}

// Collects the .ts files one level down, in each direct subfolder of resources/i18n.
QStringList programCatalogues()
{
    QStringList files;
    const QDir i18n(QStringLiteral(MORVANE_TESTS_DIR "/../resources/i18n"));
    for (const QString& folder : i18n.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir catalogues(i18n.filePath(folder));
        for (const QString& name : catalogues.entryList({QStringLiteral("*.ts")}, QDir::Files))
            files << catalogues.filePath(name);
    }
    return files;
}

} // namespace

class TestTranslationCoverage : public QObject
{
    Q_OBJECT

private slots:
    void everyShownTextHasFinishedPolish();
    void checkFindsWhatIsMissing();
};

void TestTranslationCoverage::everyShownTextHasFinishedPolish()
{
    const QStringList catalogues = programCatalogues();
    QVERIFY(!catalogues.isEmpty());
    // The root is the parent of the tests folder, and only common and app are scanned, so the
    // fixture's deliberate gaps stay out.
    const Coverage coverage = checkCoverage(QStringLiteral(MORVANE_TESTS_DIR "/.."),
                                            {QStringLiteral("common"), QStringLiteral("app")},
                                            catalogues);
    QVERIFY2(coverage.error.isEmpty(), qPrintable(coverage.error));
    // The scan must really have read the program.
    QVERIFY2(coverage.found > 100, qPrintable(QString::number(coverage.found)));
    QVERIFY2(coverage.unplaced.isEmpty(), qPrintable(coverage.unplaced.join(QLatin1Char('\n'))));
    QVERIFY2(coverage.untranslated.isEmpty(), qPrintable(coverage.untranslated.join(QLatin1Char('\n'))));
    QVERIFY2(coverage.unfinished.isEmpty(), qPrintable(coverage.unfinished.join(QLatin1Char('\n'))));
}

void TestTranslationCoverage::checkFindsWhatIsMissing()
{
    // A class's tr() texts and a QObject table, some translated, one new,
    // one unfinished; a tr() of a class the scanner cannot see; a text under
    // a context in a variable; and a catalogue entry left unfinished.
    const QString fixture = QStringLiteral(MORVANE_TESTS_DIR "/common/shell/translation/data/coverage");
    const Coverage coverage = checkCoverage(fixture, {QStringLiteral("src")},
                                            {fixture + QLatin1String("/pl.ts")});
    QVERIFY2(coverage.error.isEmpty(), qPrintable(coverage.error));
    // Three titles and two rows from Gadget.cpp plus the orphan text make six. The hidden text is
    // not among them, because lupdate cannot extract it.
    QCOMPARE(coverage.found, 6);
    QCOMPARE(coverage.untranslated,
             QStringList({"Fixture::Gadget / Title new", "Fixture::Gadget / Title unfinished",
                          "Orphan / Orphan text", "QObject / Row new"}));
    // "Gone" has an entry but no code that shows it, so it turns up here and not in the list
    // above.
    QCOMPARE(coverage.unfinished,
             QStringList({"pl.ts: Fixture::Gadget / Title unfinished", "pl.ts: QObject / Gone"}));
    // One entry comes from the pattern search and one from lupdate's own warning.
    QCOMPARE(coverage.unplaced.size(), 2);
    QCOMPARE(coverage.unplaced.at(0),
             QStringLiteral("src/Hidden.cpp:7: a text under a context the scanner cannot read"));
    // Only the place is compared, as the wording after it is lupdate's.
    QVERIFY2(coverage.unplaced.at(1).startsWith(QLatin1String("src/Orphan.cpp:4: ")),
             qPrintable(coverage.unplaced.at(1)));
}

QTEST_GUILESS_MAIN(TestTranslationCoverage)
#include "tst_translationcoverage.moc"
