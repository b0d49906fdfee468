/*
 * Covers the start of manual mode on a simulated stand and the stored settings that go with it.
 * The starter runs as a task in a queue and sends two commands in turn, the sending interval and
 * then the start of the stream; a refusal of either one ends it. The settings tests write raw keys
 * and load them, or save and read the raw keys back. Their QSettings files lie in a temporary
 * directory and are cleared before each data row.
 */
#include "app/communication/tasks/ExecError.h"
#include "app/communication/tasks/ManualModeSettings.h"
#include "app/communication/tasks/ManualStarter.h"
#include "app/communication/tasks/TaskManager.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/StandDeviceBench.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Ryn;
using Ryn::Communication::ManualStarter;
using Ryn::Communication::Stand::ExecError;
using Reply = TestSupport::LineDeviceSimulator::Reply;

class TestManualMode : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void starterEntersManualMode_data();
    void starterEntersManualMode();
    void aStartWithdrawnThenCutLeavesNoMark();
    void settingsLoad_data();
    void settingsLoad();
    void settingsSaveWritesTheUnitText_data();
    void settingsSaveWritesTheUnitText();

private:
    // A member, so that the directory exists as long as the test object does; QTemporaryDir
    // removes it on destruction.
    QTemporaryDir m_settingsDir;
};

void TestManualMode::initTestCase()
{
    // The names, the format and the path have to be set before the first default-constructed
    // QSettings, which takes its file from them. IniFormat is needed because setPath() does not
    // redirect the native format on every platform.
    QVERIFY(m_settingsDir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("Varnek"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnek Morvane"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    Ryn::Communication::Stand::registerTaskMetaTypes();
}

void TestManualMode::init()
{
    // Runs before each row as well as each function, so the "nothing stored" row finds no speed
    // left by an earlier one.
    QSettings().clear();
}

// A failure is written as code/kind/status code: 11 when the interval was refused, 12 when the
// start was. The "wire" column shows that StartSending() is not sent once the interval has failed.
void TestManualMode::starterEntersManualMode_data()
{
    QTest::addColumn<QByteArray>("failing");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<bool>("streaming");

    QTest::newRow("entered") << QByteArray() << "ok"
                             << QList<QByteArray>{"SetSendingConfig(fptm,40)", "StartSending()"}
                             << true;
    QTest::newRow("interval refused") << QByteArray("SetSendingConfig(fptm,40)") << "11/4/8"
                                      << QList<QByteArray>{"SetSendingConfig(fptm,40)"} << false;
    QTest::newRow("start refused") << QByteArray("StartSending()") << "12/4/8"
                                   << QList<QByteArray>{"SetSendingConfig(fptm,40)",
                                                        "StartSending()"}
                                   << false;
}

void TestManualMode::starterEntersManualMode()
{
    QFETCH(QByteArray, failing);
    QFETCH(QString, outcome);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(bool, streaming);

    TestSupport::StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    // One scripted E5 is enough to fail the start, as the expected wire holds the refused command
    // just once.
    if (!failing.isEmpty())
        bench.stand.replaceNext(failing, Reply::lines({"E5 (No supply)"}));
    TaskManager queue;
    ManualStarter starter;
    starter.setDevice(bench.device);
    // The interval is handed over before the task is queued; the 40 comes back in
    // "SetSendingConfig(fptm,40)".
    starter.renew(40);
    // Both spies exist before the task is added, so a signal sent early by the queue is recorded
    // too.
    QSignalSpy ready(&starter, &IOTask::readyToRemove);
    QSignalSpy finished(&starter, &IOTask::finished);
    queue.add(&starter);
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
    QCOMPARE(ready.count(), 1);
    // By the time the end has been signalled, the queue must have let go of the starter, or the
    // next task would be held up.
    QVERIFY(!queue.isBusy());
    const ExecError error = ExecError::fromVariant(finished.first().at(1));
    // The first argument of finished is the success flag, the second carries the error.
    const QString got = finished.first().first().toBool()
        ? QStringLiteral("ok")
        : QStringLiteral("%1/%2/%3").arg(error.code).arg(error.status.kind).arg(error.status.code);
    QCOMPARE(got, outcome);
    QCOMPARE(bench.receivedLines(), wire);
    // Two results show that the stream keeps running; a single one could be a lone answer. They
    // arrive over time, so the check is repeated until it holds.
    if (streaming)
        QTRY_VERIFY(bench.events.filter("result").size() >= 2);
    QCOMPARE(bench.stand.isStreaming(), streaming);
}

// A start withdrawn while its interval is on its way, then cut off with the
// link: the next start is a start of its own, both commands and the stream.
void TestManualMode::aStartWithdrawnThenCutLeavesNoMark()
{
    TestSupport::StandDeviceBench bench;
    QVERIFY(bench.connectLink());
    // The late OK leaves a gap in which the start can be withdrawn while its first command is
    // still unanswered.
    bench.stand.replaceNext("SetSendingConfig(fptm,40)",
                            Reply::lines({"OK"}, TestSupport::scaledMs(300)));
    TaskManager queue;
    ManualStarter starter;
    starter.setDevice(bench.device);
    starter.renew(40);
    QSignalSpy finished(&starter, &IOTask::finished);
    queue.add(&starter);
    QTRY_VERIFY_WITH_TIMEOUT(bench.receivedLines().contains("SetSendingConfig(fptm,40)"),
                             TestSupport::scaledMs(3000));
    // First the start is withdrawn, then the running task is cut off and the queue emptied, which
    // is the state a lost link leaves behind.
    starter.withdraw();
    starter.cancel();
    queue.clear();
    // Waits 400 against the 300 of the delayed answer, so that the answer arrives with no start
    // under way. It must not produce a finished signal.
    QTest::qWait(TestSupport::scaledMs(400));
    QVERIFY(finished.isEmpty());

    // Remembers how many lines there were, so that the second start is judged by its own lines.
    const int from = bench.receivedLines().size();
    starter.renew(40);
    queue.add(&starter);
    QVERIFY(finished.wait(TestSupport::scaledMs(5000)));
    QVERIFY(finished.first().first().toBool());
    // The start is carried out whole: its interval, then the stream's start.
    // Under load the keep-alive's echo or the interval written again after
    // the withdrawn one's late answer may come between; the mark's fault
    // sent neither.
    QList<QByteArray> lines = bench.receivedLines().mid(from);
    lines.removeAll("GetEcho()");
    QVERIFY2(lines.size() >= 2, lines.join(' ').constData());
    QCOMPARE(lines.mid(lines.size() - 2),
             (QList<QByteArray>{"SetSendingConfig(fptm,40)", "StartSending()"}));
    // The last two lines could be right and the stream still have been started twice, so the count
    // is checked as well.
    QVERIFY2(lines.count("StartSending()") == 1, lines.join(' ').constData());
}

// An invalid QVariant means that the key is not written at all. Whatever cannot be used leads to
// the same defaults, a speed of 300 and unit system 1, metric.
void TestManualMode::settingsLoad_data()
{
    QTest::addColumn<QVariant>("speed");
    QTest::addColumn<QVariant>("unit");
    QTest::addColumn<double>("loadedSpeed");
    QTest::addColumn<int>("loadedUnits");

    QTest::newRow("nothing stored") << QVariant() << QVariant() << 300.0 << 1;
    QTest::newRow("imperial") << QVariant(12.5) << QVariant("in/min") << 12.5 << 0;
    QTest::newRow("metric") << QVariant(40.0) << QVariant("mm/min") << 40.0 << 1;
    QTest::newRow("a length unit still names the system") << QVariant(2.0) << QVariant("in")
                                                          << 2.0 << 0;
    QTest::newRow("unknown unit drops the speed") << QVariant(12.5) << QVariant("furlong")
                                                  << 300.0 << 1;
    QTest::newRow("empty unit") << QVariant(12.5) << QVariant("") << 300.0 << 1;
    // A bad speed takes the valid unit with it: "in/min" alone would mean 0, yet the row expects
    // the metric default. Speed and unit are accepted or dropped as a pair.
    QTest::newRow("speed not a number") << QVariant("fast") << QVariant("in/min") << 300.0 << 1;
    // The text "inf" converts to a double without an error, so the loader needs a check for finite
    // values besides the conversion.
    QTest::newRow("speed not finite") << QVariant("inf") << QVariant("in/min") << 300.0 << 1;
    QTest::newRow("negative speed") << QVariant(-5.0) << QVariant("in/min") << 300.0 << 1;
}

void TestManualMode::settingsLoad()
{
    QFETCH(QVariant, speed);
    QFETCH(QVariant, unit);
    QFETCH(double, loadedSpeed);
    QFETCH(int, loadedUnits);

    {
        // The inner block destroys this QSettings before loading starts, and its destructor writes
        // out pending changes.
        QSettings settings;
        settings.beginGroup(QStringLiteral("ManualMode"));
        if (speed.isValid())
            settings.setValue(QStringLiteral("speed_val"), speed);
        if (unit.isValid())
            settings.setValue(QStringLiteral("speed_unit"), unit);
    }
    const Stand::ManualModeSettings loaded = Stand::loadManualModeSettings();
    QCOMPARE(loaded.speed, loadedSpeed);
    QCOMPARE(int(loaded.unitSystem), loadedUnits);
}

void TestManualMode::settingsSaveWritesTheUnitText_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("loadedSpeed");
    QTest::newRow("imperial") << 0 << "in/min" << 40.0;
    QTest::newRow("metric") << 1 << "mm/min" << 40.0;
    // Unit system 2 has no text, so an empty unit is stored beside the speed of 40. Loading then
    // rejects the pair and returns 300, although the number itself was saved.
    QTest::newRow("unknown") << 2 << "" << 300.0;
}

void TestManualMode::settingsSaveWritesTheUnitText()
{
    QFETCH(int, units);
    QFETCH(QString, text);
    QFETCH(double, loadedSpeed);

    Stand::saveManualModeSettings({40.0, UnitSystem(units)});
    // Reads the raw keys by their full path, so the names of the group and of the keys are checked
    // too and not just that save and load agree with each other.
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("ManualMode/speed_val")).toDouble(), 40.0);
    QCOMPARE(settings.value(QStringLiteral("ManualMode/speed_unit")).toString(), text);
    QCOMPARE(Stand::loadManualModeSettings().speed, loadedSpeed);
}

QTEST_GUILESS_MAIN(TestManualMode)
#include "tst_manualmode.moc"
