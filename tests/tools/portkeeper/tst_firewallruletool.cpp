/*
 * Runs the firewall rule tool in memory against a RecordingFirewall and compares its exit code,
 * its output, the calls it made and the rules left behind. Most tests come as a _data function
 * with the rows and a body that feeds each row through runTool(). The rows rest on one pattern:
 * the tool handles four rule names per command, inbound and outbound for UDP and TCP, and opens
 * and closes the firewall anew for each. A failure therefore costs one name, unless it is scripted
 * to hit every occurrence.
 */
#include "RecordingFirewall.h"

#include "tools/portkeeper/FirewallRuleTool.h"

#include <QtTest>

#include <sstream>
#include <string>
#include <vector>

using Portkeeper::FirewallRuleTool;
using Portkeeper::HResult;

namespace {

constexpr HResult kEFail = Portkeeper::kEFail;
constexpr HResult kEAccessDenied = Portkeeper::kEAccessDenied;
// Written as unsigned and cast, because the top bit marks a failure and makes the value negative
// in a signed type. The tool is expected to print it as 0x8007000e.
constexpr HResult kEOutOfMemory = static_cast<HResult>(0x8007000Eu);

struct Outcome {
    int exitCode;
    QString output;
};

// The arguments start at the command word, without a program name. They pass as raw bytes, so
// malformed UTF-8 reaches the tool unchanged.
Outcome runTool(RecordingFirewall& firewall, const QByteArrayList& arguments)
{
    std::ostringstream out;
    FirewallRuleTool tool({firewall, out});
    std::vector<std::string> args;
    for (const QByteArray& argument : arguments)
        args.push_back(argument.toStdString());
    const int exitCode = tool.run(args);
    return {exitCode, QString::fromStdString(out.str())};
}

// The calls that add one rule, from opening the firewall to closing it.
QStringList addSequence(const QString& ruleName, const QString& description,
                        const QString& group, const QString& path, int protocol, int direction,
                        long profiles)
{
    // The order matters as much as the content: the profiles are queried before the rule is
    // created, the properties are set before add, and the objects are released in reverse order of
    // creation before uninitialize. An empty pair of parentheses stands for an empty argument, as
    // for the local ports.
    return {"initialize",
            "createPolicy",
            "getRules",
            "getCurrentProfileTypes",
            "createRule",
            "putName(" + ruleName + ")",
            "putDescription(" + description + ")",
            "putApplicationName(" + path + ")",
            "putProtocol(" + QString::number(protocol) + ")",
            "putLocalPorts()",
            "putRemotePorts(65535,65534,65533)",
            "putDirection(" + QString::number(direction) + ")",
            "putGrouping(" + group + ")",
            "putProfiles(" + QString::number(profiles) + ")",
            "putAction(1)",
            "putEnabled(-1)",
            "add(" + ruleName + ")",
            "release rule",
            "release rules",
            "release policy",
            "uninitialize"};
}

// Matches from the start of the entry, so "initialize" does not pick up "uninitialize", and
// "remove(" finds just the removals with their arguments.
QStringList callsNamed(const QStringList& calls, const QString& prefix)
{
    QStringList found;
    for (const QString& call : calls) {
        if (call.startsWith(prefix))
            found << call;
    }
    return found;
}

// A count of 0 alone could hide an uninitialize that came before its initialize; balanced()
// catches that. A failed check here returns from this helper only, not from the calling test,
// which is why the tests call it last.
void verifyClosed(const RecordingFirewall& firewall)
{
    QCOMPARE(firewall.liveObjects(), 0);
    QCOMPARE(firewall.initialisations(), 0);
    QVERIFY(firewall.balanced());
}

QStringList times(int count, const QString& line)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << line;
    return lines;
}

} // namespace

class TestFirewallRuleTool : public QObject {
    Q_OBJECT

private slots:
    void addsFourRulesInOrder_data();
    void addsFourRulesInOrder();
    void publicProfileOnlyWhenAlone_data();
    void publicProfileOnlyWhenAlone();
    void removesEveryRuleOfTheFourNames_data();
    void removesEveryRuleOfTheFourNames();
    void firewallFailures_data();
    void firewallFailures();
    void argumentsRefusedBeforeFirewall_data();
    void argumentsRefusedBeforeFirewall();
};

void TestFirewallRuleTool::addsFourRulesInOrder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");

    // The path contains a space, which has to arrive in the rule unquoted and unsplit.
    QTest::newRow("plain") << "Tool" << "C:\\Program Files\\Morvane\\Morvane.exe";
    // Polish letters, CJK and a character outside the basic plane (a surrogate pair).
    QTest::newRow("non-ASCII") << QString::fromUtf8("Łódź 測試 \xF0\x9D\x84\x9E")
                               << QString::fromUtf8("C:\\Programy\\Mörvane\\Morvane.exe");
}

void TestFirewallRuleTool::addsFourRulesInOrder()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    RecordingFirewall firewall;
    // Differs from the recorder's default domain profile, so the 2 in the expected putProfiles
    // calls proves that the queried value was used.
    firewall.currentProfiles = Portkeeper::kProfilePrivate;

    const Outcome outcome = runTool(firewall, {"ADD_RULES", name.toUtf8(), path.toUtf8()});

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.output, QString());
    const QString in = "Allow inbound network traffic to " + name;
    const QString out = "Allow outbound network traffic from " + name;
    const QString group = name + " Group";
    // Protocol 17 goes with the UDP names and 6 with the TCP ones; direction 1 is inbound and 2
    // outbound. The whole log is compared, so an extra, missing or swapped call fails the test.
    const QStringList expected = addSequence(name + " inbound UDP", in, group, path, 17, 1, 2)
        + addSequence(name + " outbound UDP", out, group, path, 17, 2, 2)
        + addSequence(name + " inbound TCP", in, group, path, 6, 1, 2)
        + addSequence(name + " outbound TCP", out, group, path, 6, 2, 2);
    QCOMPARE(firewall.calls, expected);
    verifyClosed(firewall);
}

// The values are bit masks: 1 domain, 2 private, 4 public. The public bit is dropped as soon as
// another is set, so 5 (1 + 4) becomes 1 and 7 becomes 3, while 4 alone stays 4.
void TestFirewallRuleTool::publicProfileOnlyWhenAlone_data()
{
    QTest::addColumn<long>("current");
    QTest::addColumn<long>("expected");

    // The L suffix is needed: the columns are declared long, and QtTest checks the type of each
    // value in a row.
    QTest::newRow("domain") << 1L << 1L;
    QTest::newRow("public alone") << 4L << 4L;
    QTest::newRow("domain and public") << 5L << 1L;
    QTest::newRow("private and public") << 6L << 2L;
    QTest::newRow("all three") << 7L << 3L;
    QTest::newRow("domain and private") << 3L << 3L;
}

void TestFirewallRuleTool::publicProfileOnlyWhenAlone()
{
    QFETCH(long, current);
    QFETCH(long, expected);
    RecordingFirewall firewall;
    firewall.currentProfiles = current;

    QCOMPARE(runTool(firewall, {"ADD_RULES", "Tool", "C:\\a.exe"}).exitCode, 0);

    // One entry for each of the four rules, all with the same mask.
    QCOMPARE(callsNamed(firewall.calls, "putProfiles"),
             times(4, "putProfiles(" + QString::number(expected) + ")"));
}

void TestFirewallRuleTool::removesEveryRuleOfTheFourNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QStringList>("removals");
    QTest::addColumn<QStringList>("remaining");

    // Six of the nine rules match. Those in lower case, with a trailing space or of another
    // program must stay. The removals are expected name by name, TCP before UDP, with one call per
    // duplicate, and not in the order of the collection.
    QTest::newRow("duplicates and look-alikes")
        << QStringList{"Tool inbound UDP", "Other inbound TCP", "Tool outbound TCP",
                       "Tool inbound TCP", "tool inbound TCP", "Tool inbound TCP ",
                       "Tool inbound TCP", "Tool outbound UDP", "Tool inbound UDP"}
        << QStringList{"remove(Tool inbound TCP)", "remove(Tool inbound TCP)",
                       "remove(Tool outbound TCP)", "remove(Tool inbound UDP)",
                       "remove(Tool inbound UDP)", "remove(Tool outbound UDP)"}
        << QStringList{"Other inbound TCP", "tool inbound TCP", "Tool inbound TCP "};
    // The recorder would accept the removal of an absent name, so only the empty call list shows
    // that the tool looked first.
    QTest::newRow("none present") << QStringList{"Other inbound TCP"} << QStringList()
                                  << QStringList{"Other inbound TCP"};
}

void TestFirewallRuleTool::removesEveryRuleOfTheFourNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QStringList, removals);
    QFETCH(QStringList, remaining);
    RecordingFirewall firewall;
    firewall.ruleNames = existing;

    const Outcome outcome = runTool(firewall, {"REMOVE_RULES", "Tool"});

    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.output, QString());
    QCOMPARE(callsNamed(firewall.calls, "remove("), removals);
    QCOMPARE(firewall.ruleNames, remaining);
    // One session per name, not per removed rule: six removals still take four.
    QCOMPARE(callsNamed(firewall.calls, "initialize").size(), 4);
    verifyClosed(firewall);
}

// Each row makes one call fail and states what the tool must still achieve. Occurrence 0 fails the
// call in all four sessions and so gives four output lines; a higher number hits one session or
// one fetch. For the failed second fetch, the enumeration for "Tool inbound TCP" has seen one of
// its two rules, so one is removed and one stays, and the exit code is still 0.
void TestFirewallRuleTool::firewallFailures_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<int>("occurrence");
    QTest::addColumn<HResult>("result");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("remaining");

    const QByteArrayList add{"ADD_RULES", "Tool", "C:\\a.exe"};
    const QByteArrayList remove{"REMOVE_RULES", "Tool"};
    const QStringList all{"Tool inbound UDP", "Tool outbound UDP", "Tool inbound TCP",
                          "Tool outbound TCP"};
    // Must stay equal to the rules that firewallFailures() puts into the recorder before the run.
    const QStringList existing{"Tool inbound TCP", "Tool inbound TCP", "Tool outbound UDP"};

    QTest::newRow("add: initialisation fails")
        << add << "initialize" << 0 << kEFail << 3
        << times(4, "CoInitializeEx failed: 0x80004005") << QStringList() << existing;
    // This code is a failure to the recorder, which does not count it as an initialisation. The
    // tool must go on but leave out uninitialize, or verifyClosed() finds the balance broken.
    QTest::newRow("add: other apartment mode is usable")
        << add << "initialize" << 0 << Portkeeper::kRpcEChangedMode << 0 << QStringList()
        << all << existing;
    // Already initialised in the same mode: a success that must be undone all the same.
    QTest::newRow("add: initialisation reports S_FALSE")
        << add << "initialize" << 0 << Portkeeper::kSFalse << 0 << QStringList() << all
        << existing;
    QTest::newRow("add: policy not created")
        << add << "createPolicy" << 0 << kEAccessDenied << 3
        << times(4, "CoCreateInstance for INetFwPolicy2 failed: 0x80070005") << QStringList()
        << existing;
    QTest::newRow("add: rule collection unavailable")
        << add << "getRules" << 0 << kEFail << 3 << times(4, "get_Rules failed: 0x80004005")
        << QStringList() << existing;
    // There is one profile query per rule, so the second belongs to "Tool outbound UDP", the one
    // name missing from the added rules.
    QTest::newRow("add: second profile query fails")
        << add << "getCurrentProfileTypes" << 2 << kEFail << 3
        << QStringList{"get_CurrentProfileTypes failed: 0x80004005"}
        << QStringList{"Tool inbound UDP", "Tool inbound TCP", "Tool outbound TCP"} << existing;
    // The third rule is "Tool inbound TCP"; the fourth is still added after it.
    QTest::newRow("add: third rule object not created")
        << add << "createRule" << 3 << kEOutOfMemory << 3
        << QStringList{"CoCreateInstance for Firewall Rule failed: 0x8007000e"}
        << QStringList{"Tool inbound UDP", "Tool outbound UDP", "Tool outbound TCP"} << existing;
    // A rule without its application path would open the ports to every program.
    QTest::newRow("add: second rule refuses its application path")
        << add << "putApplicationName" << 2 << kEAccessDenied << 3
        << QStringList{"Setting a rule property failed: 0x80070005"}
        << QStringList{"Tool inbound UDP", "Tool inbound TCP", "Tool outbound TCP"} << existing;
    // The three rules added before the refusal stay; nothing is rolled back.
    QTest::newRow("add: collection refuses the last rule")
        << add << "add" << 4 << kEAccessDenied << 3 << QStringList{"Add failed: 0x80070005"}
        << QStringList(all.mid(0, 3)) << existing;
    QTest::newRow("remove: policy not created")
        << remove << "createPolicy" << 0 << kEAccessDenied << 3
        << times(4, "CoCreateInstance for INetFwPolicy2 failed: 0x80070005") << QStringList()
        << existing;
    // Counting stops at a failed fetch: only the rules seen before it are removed.
    QTest::newRow("remove: fetching the second rule fails")
        << remove << "next" << 2 << kEFail << 0 << QStringList() << QStringList()
        << QStringList{"Tool inbound TCP"};
    // The first refusal ends that name; the other names are still handled.
    QTest::newRow("remove: first removal refused")
        << remove << "remove" << 1 << kEAccessDenied << 3
        << QStringList{"Remove failed: 0x80070005"} << QStringList()
        << QStringList{"Tool inbound TCP", "Tool inbound TCP"};
}

void TestFirewallRuleTool::firewallFailures()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(QString, failingCall);
    QFETCH(int, occurrence);
    QFETCH(HResult, result);
    QFETCH(int, exitCode);
    QFETCH(QStringList, output);
    QFETCH(QStringList, added);
    QFETCH(QStringList, remaining);
    RecordingFirewall firewall;
    firewall.ruleNames = QStringList{"Tool inbound TCP", "Tool inbound TCP", "Tool outbound UDP"};
    firewall.failOn(failingCall, result, occurrence);

    const Outcome outcome = runTool(firewall, arguments);

    QCOMPARE(outcome.exitCode, exitCode);
    // Each message ends in a newline. The empty list is handled apart, since joining it would
    // still leave a single newline.
    QCOMPARE(outcome.output, output.isEmpty() ? QString() : output.join('\n') + '\n');
    // New rules are appended, so they follow the ones that were there before.
    QCOMPARE(firewall.ruleNames, remaining + added);
    // Objects and initialisations must be given back on the failing paths too.
    verifyClosed(firewall);
}

// Exit code 1 stands for missing arguments, 2 for an unknown command and 4 for text that is not
// valid UTF-8. Commands are case-sensitive, so "add_rules" is unknown even with complete
// arguments.
void TestFirewallRuleTool::argumentsRefusedBeforeFirewall_data()
{
    QTest::addColumn<QByteArrayList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("none") << QByteArrayList() << 1 << QString();
    QTest::newRow("command word only") << QByteArrayList{"REMOVE_RULES"} << 1 << QString();
    QTest::newRow("lower-case command")
        << QByteArrayList{"add_rules", "Tool", "C:\\a.exe"} << 2 << QString();
    QTest::newRow("other command") << QByteArrayList{"LIST_RULES", "Tool"} << 2 << QString();
    QTest::newRow("add without path")
        << QByteArrayList{"ADD_RULES", "Tool"} << 1
        << "ADD_RULES needs a rule name and an application path\n";
    // An empty path is refused like a missing one.
    QTest::newRow("add with an empty path")
        << QByteArrayList{"ADD_RULES", "Tool", ""} << 1
        << "ADD_RULES needs a rule name and an application path\n";
    // The byte 0xff cannot occur anywhere in UTF-8.
    QTest::newRow("stray byte in name")
        << QByteArrayList{"REMOVE_RULES", "Tool\xff"} << 4 << "The rule name is not valid UTF-8\n";
    // 0xc3 opens a two-byte sequence whose second byte is missing here.
    QTest::newRow("cut sequence in path")
        << QByteArrayList{"ADD_RULES", "Tool", "C:\\M\xc3"} << 4
        << "The application path is not valid UTF-8\n";
    // 0xc0 0xaf spells "/" in two bytes instead of one. UTF-8 forbids such longer forms, so a
    // decoder that merely combines the bits would wrongly accept it.
    QTest::newRow("overlong slash in name")
        << QByteArrayList{"ADD_RULES", "..\xc0\xaf", "C:\\a.exe"} << 4
        << "The rule name is not valid UTF-8\n";
}

void TestFirewallRuleTool::argumentsRefusedBeforeFirewall()
{
    QFETCH(QByteArrayList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    RecordingFirewall firewall;

    const Outcome outcome = runTool(firewall, arguments);

    QCOMPARE(outcome.exitCode, exitCode);
    QCOMPARE(outcome.output, output);
    // An empty log proves that the arguments were checked before even initialize was called.
    QCOMPARE(firewall.calls, QStringList());
}

// Starts a QCoreApplication without a GUI, so the test needs no display.
QTEST_GUILESS_MAIN(TestFirewallRuleTool)
#include "tst_firewallruletool.moc"
