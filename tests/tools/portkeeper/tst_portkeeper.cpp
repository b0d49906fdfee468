/*
 * Runs the portkeeper executable as a separate process and checks its exit code, its output and
 * the rules file it leaves behind. Each test gets a fresh folder, points the program at a file
 * below it through environment variables, and reads that file back as lists of fields. Nothing of
 * the program's own code is included here, so the exit codes, messages and file format are spelled
 * out again and have to change together with the program. Some tests go through /bin/sh to pass
 * raw bytes or to set process limits, which ties them to a POSIX system.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace {

// The build has to define PORTKEEPER_EXECUTABLE as a quoted string literal, since QStringLiteral
// accepts nothing else.
const QString kProgram = QStringLiteral(PORTKEEPER_EXECUTABLE);
const QString kPathVariable = QStringLiteral("PORTKEEPER_RULES_FILE");

struct Run {
    // Stays -1 when the program did not start, crashed or ran out of time. No test expects -1, so
    // such a run fails at the exit code check.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Blocks until the program ends, for at most 10 seconds. A process still running then is killed
// when the local QProcess is destroyed.
Run runProgram(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

QProcessEnvironment environmentWithRulesFile(const QString& path)
{
    // Starting from the system environment keeps PATH and library settings; insert() replaces a
    // value inherited from the caller's shell.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kPathVariable, path);
    return environment;
}

// A file that cannot be opened reads as empty, so comparing with non-empty content also proves
// that the file exists.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The fields after "Rule" of every rule line of a rules file.
QList<QStringList> rulesIn(const QString& path)
{
    QList<QStringList> rules;
    for (const QByteArray& line : readFile(path).split('\n')) {
        // Index 0 is then the rule's name and index 2 its application path. Empty fields keep
        // their place, and escape sequences stay as the file writes them.
        if (line.startsWith("Rule\t"))
            rules << QString::fromUtf8(line).split('\t').mid(1);
    }
    return rules;
}

} // namespace

class TestPortkeeper : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before every test function and before every row of a data-driven one.
    // Replacing the pointer deletes the previous folder with its files, so no row sees what
    // another one wrote.
    void init();
    void commandLineMistakes_data();
    void commandLineMistakes();
    void addsAndRemovesRulesWithNonAsciiName();
    void firewallThatCannotBeOpened_data();
    void firewallThatCannotBeOpened();
    void rulesFileDefaultsToUserStateFolder_data();
    void rulesFileDefaultsToUserStateFolder();
    void parallelRunsKeepEveryRule();
    void failedWriteKeepsOldFileAndLeavesNoTemporary();

private:
    // A fresh folder for each test's rules files.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPortkeeper::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestPortkeeper::commandLineMistakes_data()
{
    // Arguments as a shell writes them: printf hands over bytes that are not UTF-8.
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("output");

    // The rows fix the meaning of the codes: 1 for missing arguments, 2 for an unknown command
    // word, 4 for text that is not UTF-8. The first two rows end with 1 but print nothing.
    QTest::newRow("none") << "" << 1 << QByteArray();
    QTest::newRow("command word only") << "ADD_RULES" << 1 << QByteArray();
    // Command words are matched with their case, so this is an unknown command although the name
    // it needs is there.
    QTest::newRow("lower-case command") << "remove_rules Tool" << 2 << QByteArray();
    QTest::newRow("other command") << "ADD Tool /opt/a" << 2 << QByteArray();
    QTest::newRow("add without path")
        << "ADD_RULES Tool" << 1
        << QByteArray("ADD_RULES needs a rule name and an application path\n");
    // C++ turns \\377 into \377, and the shell's printf turns that into the single byte 0xFF,
    // which never occurs in valid UTF-8.
    QTest::newRow("name not UTF-8")
        << "ADD_RULES \"$(printf 'Tool\\377')\" /opt/a" << 4
        << QByteArray("The rule name is not valid UTF-8\n");
}

void TestPortkeeper::commandLineMistakes()
{
    QFETCH(QString, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, output);
    const QString rulesFile = m_dir->filePath("rules.txt");

    // The first argument after the script becomes $0, so the program's path needs no quoting
    // inside the script. The arguments are pasted in unquoted for the shell to split: "ADD_RULES
    // Tool" arrives as two. Because of exec the exit code is the program's own.
    const Run run = runProgram("/bin/sh", {"-c", "exec \"$0\" " + arguments, kProgram},
                               environmentWithRulesFile(rulesFile));

    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, output);
    QCOMPARE(run.err, QByteArray());
    // A refused command line has to end before anything is stored, so not even an empty rules file
    // may appear.
    QVERIFY(!QFile::exists(rulesFile));
}

void TestPortkeeper::addsAndRemovesRulesWithNonAsciiName()
{
    const QString rulesFile = m_dir->filePath("rules.txt");
    const QByteArray otherRule =
        "Rule\tOther inbound TCP\tkept\t/opt/other\t6\t\t80\t1\tOther Group\t2\t1\t-1\n";
    // 5 is the Domain bit 1 plus the Public bit 4. With two profiles active, the 1 expected in the
    // added rules cannot come from copying the whole mask.
    QVERIFY(writeFile(rulesFile, "CurrentProfileTypes\t5\n" + otherRule));
    const QProcessEnvironment environment = environmentWithRulesFile(rulesFile);
    // The name mixes characters of two, three and four UTF-8 bytes; the last one, U+1D11E, needs a
    // surrogate pair in UTF-16.
    const QString name = QString::fromUtf8("Łódź 測試 \xF0\x9D\x84\x9E");
    const QString path = QString::fromUtf8("/opt/Mörvane/bin/Morvane");

    // Added twice on purpose: nothing checks for existing rules, and one removal takes all.
    for (int i = 0; i < 2; ++i) {
        const Run add = runProgram(kProgram, {"ADD_RULES", name, path}, environment);
        QCOMPARE(add.exitCode, 0);
        QCOMPARE(add.out, QByteArray());
        QCOMPARE(add.err, QByteArray());
    }

    // The expected rows follow the file's field order: name, description, application path,
    // protocol (17 is UDP, 6 is TCP), local ports, remote ports, direction (1 in, 2 out), group,
    // profiles, action and enabled, where -1 is the COM value for true.
    const QString in = "Allow inbound network traffic to " + name;
    const QString out = "Allow outbound network traffic from " + name;
    const QString group = name + " Group";
    const QString ports = "65535,65534,65533";
    // Domain and Public are active: the rules carry Domain only.
    const QList<QStringList> added{
        {name + " inbound UDP", in, path, "17", "", ports, "1", group, "1", "1", "-1"},
        {name + " outbound UDP", out, path, "17", "", ports, "2", group, "1", "1", "-1"},
        {name + " inbound TCP", in, path, "6", "", ports, "1", group, "1", "1", "-1"},
        {name + " outbound TCP", out, path, "6", "", ports, "2", group, "1", "1", "-1"}};
    const QStringList other = QString::fromUtf8(otherRule).trimmed().split('\t').mid(1);
    // New rules go behind the existing ones, so the order counts: one old rule and two runs of
    // four make nine.
    QCOMPARE(rulesIn(rulesFile), QList<QStringList>{other} + added + added);

    const Run remove = runProgram(kProgram, {"REMOVE_RULES", name}, environment);
    QCOMPARE(remove.exitCode, 0);
    QCOMPARE(remove.out, QByteArray());
    QCOMPARE(remove.err, QByteArray());
    QCOMPARE(rulesIn(rulesFile), QList<QStringList>{other});
    // Every change rewrites the whole file, so the profile line has to be carried over as well.
    QVERIFY(readFile(rulesFile).contains("CurrentProfileTypes\t5\n"));
}

void TestPortkeeper::firewallThatCannotBeOpened_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("asFolder");
    QTest::addColumn<QByteArray>("message");

    const QStringList add{"ADD_RULES", "Tool", "/opt/a"};
    const QStringList remove{"REMOVE_RULES", "Tool"};
    // 0x80070005 is the HRESULT for access denied, and 0x8007000d further down the one for invalid
    // data.
    QTest::newRow("add: rules file is a folder")
        << add << true << QByteArray("CoCreateInstance for INetFwPolicy2 failed: 0x80070005\n");
    QTest::newRow("remove: rules file is a folder")
        << remove << true << QByteArray("CoCreateInstance for INetFwPolicy2 failed: 0x80070005\n");
    QTest::newRow("add: rules file damaged")
        << add << false << QByteArray("CoCreateInstance for INetFwPolicy2 failed: 0x8007000d\n");
}

void TestPortkeeper::firewallThatCannotBeOpened()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, asFolder);
    QFETCH(QByteArray, message);
    const QString rulesFile = m_dir->filePath("rules.txt");
    // Three fields with the keyword, where a rule line needs twelve.
    const QByteArray damaged = "Rule\tTool inbound UDP\tonly three fields\n";
    QVERIFY(asFolder ? QDir(m_dir->path()).mkdir("rules.txt") : writeFile(rulesFile, damaged));

    const Run run = runProgram(kProgram, arguments, environmentWithRulesFile(rulesFile));

    QCOMPARE(run.exitCode, 3);
    // The line comes four times for adding and for removing alike, so the first failure does not
    // silence the later attempts.
    QCOMPARE(run.out, message.repeated(4));
    QCOMPARE(run.err, QByteArray());
    // A damaged file must survive byte for byte; a folder has no content to compare.
    if (!asFolder)
        QCOMPARE(readFile(rulesFile), damaged);
}

void TestPortkeeper::rulesFileDefaultsToUserStateFolder_data()
{
    QTest::addColumn<bool>("withStateVariable");
    QTest::addColumn<QString>("expectedFile");

    QTest::newRow("XDG_STATE_HOME") << true << "state/portkeeper/firewall-rules.txt";
    QTest::newRow("home folder") << false << "home/.local/state/portkeeper/firewall-rules.txt";
}

void TestPortkeeper::rulesFileDefaultsToUserStateFolder()
{
    QFETCH(bool, withStateVariable);
    QFETCH(QString, expectedFile);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // This variable wins over both defaults, so an inherited value would lead the program away
    // from the test's folder.
    environment.remove(kPathVariable);
    // HOME is set in both rows, so the first row also shows that XDG_STATE_HOME goes before it.
    environment.insert("HOME", m_dir->filePath("home"));
    if (withStateVariable)
        environment.insert("XDG_STATE_HOME", m_dir->filePath("state"));
    else
        environment.remove("XDG_STATE_HOME");

    const Run run = runProgram(kProgram, {"ADD_RULES", "Tool", "/opt/a"}, environment);

    QCOMPARE(run.exitCode, 0);
    // Neither folder exists beforehand, so finding the four rules also proves that the program
    // creates the whole chain of folders.
    QCOMPARE(rulesIn(m_dir->filePath(expectedFile)).size(), 4);
}

void TestPortkeeper::parallelRunsKeepEveryRule()
{
    const QString rulesFile = m_dir->filePath("rules.txt");
    const QProcessEnvironment environment = environmentWithRulesFile(rulesFile);
    constexpr int kRuns = 10;

    // QProcess can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QProcess>> runs;
    for (int i = 0; i < kRuns; ++i) {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment);
        runs.push_back(std::move(process));
    }
    // Started together, so their reads and writes of the file overlap.
    for (int i = 0; i < kRuns; ++i)
        runs[i]->start(kProgram, {"ADD_RULES", QString("app%1").arg(i), QString("/opt/app%1").arg(i)});
    for (const auto& run : runs) {
        QVERIFY(run->waitForFinished(30000));
        QCOMPARE(run->exitStatus(), QProcess::NormalExit);
        QCOMPARE(run->exitCode(), 0);
        QCOMPARE(run->readAllStandardOutput(), QByteArray());
    }

    const QList<QStringList> rules = rulesIn(rulesFile);
    // Ten runs of four rules make 40. A run that wrote back an outdated copy of the file would
    // lose another run's rules and lower the count.
    QCOMPARE(rules.size(), 4 * kRuns);
    for (int i = 0; i < kRuns; ++i) {
        int kept = 0;
        for (const QStringList& rule : rules)
            kept += rule.value(2) == QString("/opt/app%1").arg(i) ? 1 : 0;
        // The total alone could hide one application's loss behind another's duplicate, so each
        // path is counted too.
        QCOMPARE(kept, 4);
    }
    // Readable by the next run: removing half of them leaves the other half.
    for (int i = 0; i < kRuns; i += 2)
        QCOMPARE(runProgram(kProgram, {"REMOVE_RULES", QString("app%1").arg(i)}, environment).exitCode, 0);
    // Five removals of four rules each take 20 of the 40.
    QCOMPARE(rulesIn(rulesFile).size(), 2 * kRuns);
    // The lock file stays after the runs, but no temporary file may. entryList() sorts by name,
    // which fixes the order.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"rules.txt", "rules.txt.lock"}));
}

void TestPortkeeper::failedWriteKeepsOldFileAndLeavesNoTemporary()
{
    // A file size limit makes the write fail as a full disk does (the shell ignores the
    // signal, so the write returns an error instead of ending the run).
    const QString rulesFile = m_dir->filePath("rules.txt");
    QByteArray old = "CurrentProfileTypes\t1\n";
    // The old content reaches at least 8192 bytes, the limit set below, so the same content with
    // four more rules cannot fit. The test writes it itself, outside the limit.
    while (old.size() < 8 * 1024)
        old += "Rule\tOld inbound TCP\tkept\t/opt/old\t6\t\t80\t1\tOld Group\t1\t1\t-1\n";
    QVERIFY(writeFile(rulesFile, old));

    // POSIX counts ulimit -f in units of 512 bytes, so 16 allows 8192 bytes. Both the limit and
    // the ignored signal survive exec and so apply to the program.
    const Run run = runProgram("/bin/sh",
                               {"-c", "trap '' XFSZ; ulimit -f 16; exec \"$0\" ADD_RULES Tool /opt/a",
                                kProgram},
                               environmentWithRulesFile(rulesFile));

    // Greater than 0 rather than not 0, so that the -1 of a run that never finished does not pass.
    QVERIFY(run.exitCode > 0);
    QVERIFY(run.out.contains("0x80070005"));
    QCOMPARE(readFile(rulesFile), old);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({"rules.txt", "rules.txt.lock"}));
}

QTEST_GUILESS_MAIN(TestPortkeeper)
#include "tst_portkeeper.moc"
