#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/forcegauge/NForceGauge.h"
#include "app/communication/gaugeview/FgControllerSdInterface.h"
#include "app/measurement/gauge/sd/IDataReceiver.h"
#include "app/measurement/gauge/sd/Reader.h"
#include "app/measurement/gauge/sd/SdFileData.h"
#include "common/communication/links/CRS232.h"
#include "common/communication/log/Logger.h"
#include "common/data/files/FileUtilFactory.h"
#include "tests/app/measurement/gauge/sd/DialogScript.h"
#include "tests/common/data/files/FileDialogAnswerer.h"
#include "tests/common/data/files/IsolatedSettings.h"
#include "tests/common/data/files/RecordingFileMessages.h"
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"
#include "tests/support/SimulatedSerialDevice.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/CommThread.h"
#include "tests/support/device/PtyBaudRate.h"
#include "tests/support/device/ScaledDeviceTimings.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace TestSupport;
using Ryn::Communication::NForceGauge;

namespace {

const int kReplyTimeoutMs = TestSupport::scaledMs(800);
constexpr int kBaud = 9600;
// A line of a few dozen bytes takes about this long at 9600 baud.
constexpr int kLineGapMs = 4;

struct RecordingReceiver : Ryn::Fg::Sd::IDataReceiver
{
    void receive(const Ryn::Fg::Sd::SdFileData& data) override { received.append(data); }
    QList<Ryn::Fg::Sd::SdFileData> received;
};

// A file as the gauge keeps it: statistics block, then 40 samples in lbf.
QList<QByteArray> realisticSamples()
{
    QList<QByteArray> samples;
    for (int i = 0; i < 40; ++i)
        samples << QByteArray::number(0.25 * i - 2.5, 'f', 2);
    return samples;
}

// The whole program path below the tab: the gauge controller in the test
// thread over its device object in a communication thread, a serial link at
// 9600 baud on a pty served by the simulated gauge, the SD interface, and the
// reader with real file dialogs and settings.
struct Fixture
{
    Fixture() : gauge(pty)
    {
        gauge.setListPrefix({"MQ SD READY", "MQ 2 FILES"});
        gauge.setLineGapMs(kLineGapMs);
        gauge.addFile("M001.TXT", SimulatedForceGauge::reportFile(realisticSamples(), "lbf"));
        gauge.addFile("<b>M002</b>.TXT", SimulatedForceGauge::reportFile({"1"}));
        device = comm.run([&] { return new NForceGauge(commLog); });
        controller.setDevice(device);
        controller.setConnectionCheck(false);
    }
    ~Fixture() { comm.destroy(device); }

    bool connectLink()
    {
        const QString port = pty.slavePath();
        auto* link = comm.run([&] {
            return new Common::Communication::CRS232(port, kBaud, QString(), nullptr,
                                                     SimulatedSerialDevice::kTestSettlingTimeMs);
        });
        comm.run([&] { device->engineTarget()->attachInterface(link); });
        return QTest::qWaitFor(
            [&] { return controller.state() == Ryn::HLForcemeterController::Ready; }, TestSupport::scaledMs(3000));
    }

    PtyPair pty;
    SimulatedForceGauge gauge;
    Common::Communication::Logger commLog;
    CommThread comm;
    NForceGauge* device = nullptr;
    Ryn::HLForcemeterController controller{
        Ryn::Communication::GaugeRequestTimings{
            kReplyTimeoutMs, 0, TestSupport::scaledMs(TestSupport::kIdentityWindowMs)}};
    Ryn::Fg::FgControllerSdInterface sd{controller};
    RecordingFileMessages fileMessages;
    Common::FileUtilFactory files{fileMessages};
    Ryn::Fg::Sd::Reader reader{files, sd};
    RecordingReceiver receiver;
};

// Records a value at the moment a widget of the given name is first shown.
class ShowWatcher : public QObject
{
public:
    ShowWatcher(const char* name, std::function<int()> value)
        : m_name(QLatin1String(name)), m_value(std::move(value))
    {
        qApp->installEventFilter(this);
    }
    ~ShowWatcher() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && valueAtShow < 0 && watched->objectName() == m_name)
            valueAtShow = m_value();
        return false;
    }

    int valueAtShow = -1;

private:
    QString m_name;
    std::function<int()> m_value;
};

QDialog* cardDialog()
{
    return openDialog("Ryn__Fg__Sd__DialogSdCard");
}

QDialog* previewDialog()
{
    return openDialog("Ryn__Fg__Sd__DialogSdFile");
}

QString status(QDialog* dialog)
{
    return dialog->findChild<QLabel*>("labelStatus")->text();
}

bool showsStatus(const QString& text)
{
    return cardDialog() && status(cardDialog()) == text;
}

QPushButton* buttonOf(QDialog* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(name);
}

QProgressBar* progressOf(QDialog* dialog)
{
    return dialog->findChild<QProgressBar*>("progressRead");
}

bool controlsEnabled(QDialog* dialog)
{
    return buttonOf(dialog, "buttonClose")->isEnabled()
           && buttonOf(dialog, "buttonReadFileList")->isEnabled();
}

} // namespace

class TestSdCardEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listPreviewSaveAndUse();
    void disconnectionEndsTheRequestOnce_data();
    void disconnectionEndsTheRequestOnce();
    void longReadShowsProgressAndCancelLeavesTheGaugeReady_data();
    void longReadShowsProgressAndCancelLeavesTheGaugeReady();

private:
    QTemporaryDir m_dir;
};

void TestSdCardEndToEnd::initTestCase()
{
    QVERIFY(m_dir.isValid());
    isolateSettings(m_dir.filePath("settings"));
}

void TestSdCardEndToEnd::listPreviewSaveAndUse()
{
    Fixture f;
    QVERIFY(f.connectLink());
    QCOMPARE(ptyBaudRate(f.pty.slavePath()), kBaud);
    const QString savePath = m_dir.filePath("M001 copy.txt");
    const QString lastResults = QDir(m_dir.path()).absoluteFilePath(QStringLiteral("runs"));
    QVERIFY(QDir().mkpath(lastResults));
    QSettings().setValue(QStringLiteral("SavedFilePaths/Results"), lastResults);
    FileDialogAnswerer answerer(savePath);

    QStringList listed;
    QString previewName;
    QString previewText;
    // The list is asked for before the dialog shows.
    ShowWatcher shown("Ryn__Fg__Sd__DialogSdCard",
                      [&] { return int(f.controller.state()); });
    DialogScript script;
    script
        .then([] { return showsStatus("Reading file list finished."); },
              [&] {
                  auto* list = cardDialog()->findChild<QListWidget*>("fileList");
                  for (int i = 0; i < list->count(); ++i)
                      listed << list->item(i)->text();
                  QVERIFY(!buttonOf(cardDialog(), "buttonReadFileData")->isEnabled());
                  list->setCurrentRow(0);
                  buttonOf(cardDialog(), "buttonReadFileData")->click();
              })
        .then([] { return previewDialog() != nullptr; },
              [&] {
                  QDialog* preview = previewDialog();
                  previewName = preview->findChild<QLabel*>("labelFileName")->text();
                  previewText = preview->findChild<QTextBrowser*>("fielContent")->toPlainText();
                  buttonOf(preview, "buttonSaveData")->click();
                  buttonOf(preview, "buttonUseData")->click();
              })
        .then([&] { return previewDialog() && !f.receiver.received.isEmpty(); },
              [&] { buttonOf(previewDialog(), "buttonClose")->click(); })
        .then([] { return !previewDialog() && controlsEnabled(cardDialog()); },
              [&] { buttonOf(cardDialog(), "buttonClose")->click(); });
    script.start();
    f.reader.read(f.receiver);

    QVERIFY(!script.timedOut());
    QVERIFY(script.finished());
    QCOMPARE(shown.valueAtShow, int(Ryn::HLForcemeterController::ReadingSdList));
    // After the connection's opening stop, the list is the first request.
    QCOMPARE(f.gauge.receivedLines().at(0).data, QByteArray("Se0"));
    QCOMPARE(f.gauge.receivedLines().at(1).data, QByteArray("SV?"));
    QCOMPARE(listed, QStringList({"M001.TXT", "<b>M002</b>.TXT"}));
    QCOMPARE(previewName, QStringLiteral("M001.TXT"));

    const QList<QByteArray> lines = SimulatedForceGauge::reportFile(realisticSamples(), "lbf");
    QByteArray expected;
    for (const QByteArray& line : lines)
        expected += line + "\r\n";
    QCOMPARE(previewText, QString::fromUtf8(expected).remove('\r'));
    QFile saved(savePath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), expected);
    // A card file is a result: saved where the last result went, and its
    // folder is the next result's.
    QCOMPARE(answerer.seen().directory, lastResults);
    QCOMPARE(QSettings().value("SavedFilePaths/Results").toString(), m_dir.path());
    // The save dialog proposed the card's own file name.
    QCOMPARE(answerer.seen().selectedFiles.size(), 1);
    QCOMPARE(QFileInfo(answerer.seen().selectedFiles.first()).fileName(), QStringLiteral("M001.TXT"));
    QCOMPARE(f.fileMessages.openErrors, 0);

    QCOMPARE(f.receiver.received.size(), 1);
    const Ryn::Fg::Sd::SdFileData& data = f.receiver.received.first();
    QCOMPARE(data.unit, QByteArray("lbf"));
    QCOMPARE(data.samples.size(), 40);
    QCOMPARE(data.samples.first().timeMs, 100);
    QCOMPARE(data.samples.first().value, -2.5);
    QCOMPARE(data.samples.last().timeMs, 4000);
    QCOMPARE(data.samples.last().value, 7.25);
    QCOMPARE(f.controller.state(), Ryn::HLForcemeterController::Ready);
    QVERIFY(f.controller.busyText().isEmpty());
}

void TestSdCardEndToEnd::disconnectionEndsTheRequestOnce_data()
{
    QTest::addColumn<bool>("readingFile");
    QTest::addColumn<bool>("linkDropped");
    // The engine drops a link only after the command under way has ended;
    // the disconnection fan-out tells the controller at once.
    QTest::newRow("link dropped during the list") << false << true;
    QTest::newRow("link dropped during a file") << true << true;
    QTest::newRow("disconnection told during the list") << false << false;
    QTest::newRow("disconnection told during a file") << true << false;
}

void TestSdCardEndToEnd::disconnectionEndsTheRequestOnce()
{
    QFETCH(bool, readingFile);
    QFETCH(bool, linkDropped);
    const QString noGauge = QStringLiteral("The force gauge is not connected.");

    Fixture f;
    QVERIFY(f.connectLink());
    // The gauge keeps silent on the request; then the link goes.
    f.gauge.mute(readingFile ? "SV:M001.TXT" : "SV?");
    QSignalSpy listEnds(&f.sd, &Ryn::Fg::AbstractSdInterface::sdFileNameReadFinish);
    QSignalSpy fileEnds(&f.sd, &Ryn::Fg::AbstractSdInterface::sdFileData);
    QStringList statuses;
    // The request ended, and the actions wait for a gauge.
    bool heldAfter = false;
    QElapsedTimer sinceEnd;
    QElapsedTimer sinceDrop;
    qint64 endedAfterMs = -1;
    DialogScript script;
    if (readingFile) {
        script.then([] { return showsStatus("Reading file list finished."); }, [] {
            cardDialog()->findChild<QListWidget*>("fileList")->setCurrentRow(0);
            buttonOf(cardDialog(), "buttonReadFileData")->click();
        });
    }
    script
        .then([] { return cardDialog() && !controlsEnabled(cardDialog()); },
              [&] {
                  statuses << status(cardDialog());
                  f.pty.unplug();
                  if (linkDropped)
                      f.comm.run([&] { f.device->engineTarget()->dropLink(); });
                  else
                      f.controller.onDisconnected();
                  sinceDrop.start();
              })
        .then([&] { return cardDialog() && status(cardDialog()) == noGauge; },
              [&] {
                  heldAfter = !controlsEnabled(cardDialog());
                  endedAfterMs = sinceDrop.elapsed();
                  statuses << status(cardDialog());
                  sinceEnd.start();
              })
        // Longer than the reply time: a late end of the cut request would show now.
        .then([&] { return sinceEnd.elapsed() > kReplyTimeoutMs + 300; },
              [&] {
                  statuses << status(cardDialog());
                  cardDialog()->close();
              });
    script.start();
    f.reader.read(f.receiver);

    QVERIFY(!script.timedOut());
    QVERIFY(heldAfter);
    if (!linkDropped) {
        // Ended by the disconnection, not by the request's own time running out.
        QVERIFY2(endedAfterMs < kReplyTimeoutMs / 2, qPrintable(QString::number(endedAfterMs)));
    }
    const QString reading = readingFile ? "Reading file data..." : "Reading file list...";
    QCOMPARE(statuses, QStringList({reading, noGauge, noGauge}));
    QTRY_COMPARE(f.controller.state(), Ryn::HLForcemeterController::None);
    QVERIFY(f.receiver.received.isEmpty());
    // The list read first in the file case ended well, once.
    QCOMPARE(listEnds.size(), 1);
    QCOMPARE(listEnds.first().first().toBool(), readingFile);
    QCOMPARE(fileEnds.size(), readingFile ? 1 : 0);
    if (readingFile)
        QVERIFY(!fileEnds.first().first().toBool());
}

void TestSdCardEndToEnd::longReadShowsProgressAndCancelLeavesTheGaugeReady_data()
{
    QTest::addColumn<bool>("byClose");
    QTest::newRow("Cancel, then the next file at once") << false;
    QTest::newRow("Close, then the dialog again") << true;
}

// A long file comes line by line; the read is cancelled half way. The gauge
// still sends the rest, and what the program asks next must wait for it and
// get its own answer, not the rest of the file.
void TestSdCardEndToEnd::longReadShowsProgressAndCancelLeavesTheGaugeReady()
{
    QFETCH(bool, byClose);
    Fixture f;
    QList<QByteArray> samples;
    for (int i = 0; i < 400; ++i)
        samples << QByteArray::number(0.01 * i, 'f', 2);
    f.gauge.addFile("LONG.TXT", SimulatedForceGauge::reportFile(samples));
    QVERIFY(f.connectLink());
    QSignalSpy samplesSeen(&f.controller, &Ryn::HLForcemeterController::measurement);
    const int fileLines = 11 + samples.size();

    QList<int> progress;
    QString progressText;
    QStringList statuses;
    bool listEnabledWhileCancelling = true;
    // Why a start waits while the rest comes.
    QString busyWhileCancelling;
    Ryn::HLForcemeterController::State stateAfterCancel = Ryn::HLForcemeterController::None;
    QString previewName;
    QString previewText;
    QStringList listed;
    auto selectAndPreview = [](const QString& name) {
        auto* list = cardDialog()->findChild<QListWidget*>("fileList");
        list->setCurrentItem(list->findItems(name, Qt::MatchExactly).first());
        buttonOf(cardDialog(), "buttonReadFileData")->click();
    };
    auto takePreviewAndClose = [&] {
        QDialog* preview = previewDialog();
        previewName = preview->findChild<QLabel*>("labelFileName")->text();
        previewText = preview->findChild<QTextBrowser*>("fielContent")->toPlainText();
        buttonOf(preview, "buttonClose")->click();
    };
    auto shownProgress = [] { return progressOf(cardDialog())->value(); };

    DialogScript reading(TestSupport::scaledMs(20000));
    reading
        .then([] { return showsStatus("Reading file list finished."); },
              [&] { selectAndPreview("LONG.TXT"); })
        // The count is known: the bar runs against the file's length.
        .then([&] { return progressOf(cardDialog())->maximum() > 0 && shownProgress() > 0; },
              [&] { progress << shownProgress(); })
        .then([&] { return shownProgress() > progress.first(); },
              [&] {
                  progress << shownProgress();
                  progress << progressOf(cardDialog())->maximum();
                  progressText = cardDialog()->findChild<QLabel*>("labelProgress")->text();
                  buttonOf(cardDialog(), byClose ? "buttonClose" : "buttonCancelRead")->click();
                  if (!byClose) {
                      statuses << status(cardDialog());
                      listEnabledWhileCancelling =
                          buttonOf(cardDialog(), "buttonReadFileList")->isEnabled();
                      busyWhileCancelling = f.controller.busyText();
                  }
              });
    // The short file once the dialog is free, its preview taken, then the end.
    auto thenSecondFile = [&](DialogScript& script, DialogScript::Condition when,
                              DialogScript::Action first) {
        script
            .then(std::move(when),
                  [&, first] {
                      first();
                      selectAndPreview("<b>M002</b>.TXT");
                  })
            .then([] { return previewDialog() != nullptr; }, takePreviewAndClose)
            .then([] { return !previewDialog() && controlsEnabled(cardDialog()); },
                  [] { buttonOf(cardDialog(), "buttonClose")->click(); });
    };
    auto run = [&](DialogScript& script) {
        script.start();
        f.reader.read(f.receiver);
        return !script.timedOut() && script.finished();
    };
    if (!byClose) {
        // The rest of the file comes all the same; then the gauge is free.
        thenSecondFile(
            reading, [] { return showsStatus("Reading file data cancelled."); },
            [&] {
                statuses << status(cardDialog());
                stateAfterCancel = f.controller.state();
            });
    }
    QVERIFY(run(reading));

    if (byClose) {
        // Closed at once; the gauge is free when the rest has come.
        QTRY_COMPARE(f.controller.state(), Ryn::HLForcemeterController::Ready);
        DialogScript again(TestSupport::scaledMs(20000));
        thenSecondFile(
            again, [] { return showsStatus("Reading file list finished."); },
            [&] {
                auto* list = cardDialog()->findChild<QListWidget*>("fileList");
                for (int i = 0; i < list->count(); ++i)
                    listed << list->item(i)->text();
            });
        QVERIFY(run(again));
        QCOMPARE(listed, QStringList({"M001.TXT", "<b>M002</b>.TXT", "LONG.TXT"}));
    } else {
        QCOMPARE(statuses,
                 QStringList({"Cancelling: the gauge is still sending the rest of the file...",
                              "Reading file data cancelled."}));
        QVERIFY(!listEnabledWhileCancelling);
        QVERIFY2(busyWhileCancelling.startsWith(
                     "The gauge is still sending the rest of a cancelled SD card file ("),
                 qPrintable(busyWhileCancelling));
        QCOMPARE(stateAfterCancel, Ryn::HLForcemeterController::Ready);
    }

    // The bar counted every line of the file against its announced length.
    QCOMPARE(progress.size(), 3);
    QCOMPARE(progress.at(2), fileLines);
    QVERIFY(progress.at(1) < fileLines);
    QCOMPARE(progressText, QStringLiteral("Lines received: %1 of %2").arg(progress.at(1)).arg(fileLines));

    // The next file is its own, whole.
    QCOMPARE(previewName, QStringLiteral("<b>M002</b>.TXT"));
    QByteArray expected;
    for (const QByteArray& line : SimulatedForceGauge::reportFile({"1"}))
        expected += line + "\n";
    QCOMPARE(previewText, QString::fromUtf8(expected));
    // The long file was asked for once: silence after it is no cause to ask again.
    QCOMPARE(f.gauge.count("SV:LONG.TXT"), 1);
    QCOMPARE(f.gauge.count("SV:<b>M002</b>.TXT"), 1);
    // Its rest went nowhere else.
    QCOMPARE(samplesSeen.size(), 0);
    QVERIFY(f.receiver.received.isEmpty());
    QCOMPARE(f.controller.state(), Ryn::HLForcemeterController::Ready);
}

QTEST_MAIN(TestSdCardEndToEnd)
#include "tst_sdcardendtoend.moc"
