/*
 * Checks that the stop key gets a Stop() to a simulated stand while a modal dialog has the focus,
 * and that a held key counts as one press. Each test builds the bench, a window controller over
 * its stand controller, and the key filter over that window controller, then sends key events to
 * the widget that has the dialog's focus. A KeyCounter on that widget shows whether the key got
 * past the filter. The bench's log and the lines the stand received show whether Stop() went out,
 * and when.
 */
#include "app/communication/controllers/HLStandController.h"
#include "app/shell/context/MainWindowBehaviourController.h"
#include "app/shell/window/StopKeyFilter.h"
#include "common/communication/firmware/dialog/IFirmwareSetup.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/ConnectedStandController.h"

#include <QDateTime>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

class NoFirmware : public Common::IFirmwareSetup
{
public:
    void runFirmwareUpdate() override {}
};

// Counts the stop keys that reach a widget.
class KeyCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A release is not counted, so one keyClick(), which sends a press and a release, adds one
        // at most.
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(event)->key() == Ryn::StopKeyFilter::kKey)
            ++keys;
        // Returning false passes the event on, so counting does not change what the dialog does
        // with the key.
        return false;
    }
    int keys = 0;
};

// A modal dialog with a field being typed in, as the measurement settings.
std::unique_ptr<QDialog> settingsLikeDialog()
{
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    auto* field = new QLineEdit(dialog.get());
    layout->addWidget(field);
    // The dialog is not shown yet, so this only records the field as the one focusWidget()
    // returns.
    field->setFocus();
    return dialog;
}

// When the program wrote its first Stop(), as its communication log has it:
// the simulated stand, reading in the test's busy thread, may see it later.
QDateTime stopWritten(Common::Communication::Logger& log)
{
    // Reading takes the records out of the log. The loop goes on after the first match and leaves
    // the log empty; isValid() keeps later stops from replacing the first one. The result is
    // invalid if no Stop() was written.
    QDateTime written;
    while (log.hasData()) {
        const auto record = log.takeFirst();
        if (!written.isValid() && !record.incoming && record.data.startsWith("Stop()"))
            written = QDateTime(record.date, record.time);
    }
    return written;
}

void drain(Common::Communication::Logger& log)
{
    while (log.hasData())
        log.takeFirst();
}

} // namespace

class TestStopKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test fills the table from the slot with the _data suffix, then runs the slot of the same
    // name once per row.
    void keyStopsTheStandBehindAModalDialog_data();
    void keyStopsTheStandBehindAModalDialog();
    void heldKeyIsOnePress_data();
    void heldKeyIsOnePress();
};

void TestStopKeyFilter::keyStopsTheStandBehindAModalDialog_data()
{
    QTest::addColumn<QString>("dialogKind");
    QTest::addColumn<QString>("stand"); // "none", "ready", "moving": a target sent
    QTest::newRow("settings dialog, stand ready") << "dialog" << "ready";
    QTest::newRow("settings dialog, crosshead on its way") << "dialog" << "moving";
    QTest::newRow("message box, crosshead on its way") << "message box" << "moving";
    QTest::newRow("no stand: the key is the dialog's") << "dialog" << "none";
}

void TestStopKeyFilter::keyStopsTheStandBehindAModalDialog()
{
    QFETCH(QString, dialogKind);
    QFETCH(QString, stand);

    Ryn::Communication::NStand::Timings timings;
    timings.replyTimeoutMs = TestSupport::scaledMs(300);
    TestSupport::ConnectedStandController bench(timings);
    auto& controller = bench.controller;
    if (stand != "none") {
        QVERIFY(bench.connect());
        if (stand == "moving") {
            bench.stand->setHomed(true);
            controller.startManual(50);
            // The target is sent once manual mode is listening, and the next wait makes sure the
            // stand has it, so the key really meets a move under way.
            QTRY_COMPARE(controller.transmissionState(), Ryn::Stand::HLStandController::Listening);
            controller.setPositionAndSpeed(200, 300);
            QTRY_VERIFY(bench.stand->count("SetPosition(200,300)") == 1);
        }
    }
    // From here on the received lines hold only what the key causes, which the checks for "no line
    // at all" and for Stop() both need.
    bench.stand->clearReceived();

    NoFirmware firmware;
    Ryn::MainWindowBehaviourController window(controller, firmware);
    Ryn::StopKeyFilter stopKey(window);

    std::unique_ptr<QDialog> dialog;
    if (dialogKind == "dialog")
        dialog = settingsLikeDialog();
    else
        dialog = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Error"),
                                               QStringLiteral("Request to stop stand failed!"),
                                               QMessageBox::Ok);
    KeyCounter reached;
    QDateTime pressedAt;
    bool stopped = false;
    bool openAfterKey = false;
    // Set up before exec(), which blocks until done() is called in here.
    whenModal([&](QWidget* modal) {
        QWidget* focus = modal->focusWidget() ? modal->focusWidget() : modal;
        focus->installEventFilter(&reached);
        // Emptied right before the press, so that stopWritten() cannot pick up an earlier record.
        drain(bench.log);
        pressedAt = QDateTime::currentDateTime();
        QTest::keyClick(focus, Qt::Key_F12);
        // With a stand the wait ends at the first Stop(). Without one it runs its full 200 ms,
        // scaled, to give an unwanted Stop() time to show up.
        stopped = QTest::qWaitFor([&] { return bench.stand->count("Stop()") > 0; },
                                  TestSupport::scaledMs(stand == "none" ? 200 : 1000));
        openAfterKey = modal->isVisible();
        static_cast<QDialog*>(modal)->done(0);
    });
    dialog->exec();

    // Still invalid if the lambda never ran, so this also proves that the dialog was met.
    QVERIFY(pressedAt.isValid());
    QVERIFY(openAfterKey);
    if (stand == "none") {
        // Nothing to stop: the key went on to the dialog.
        QCOMPARE(reached.keys, 1);
        QVERIFY(!stopped);
        QVERIFY(bench.stand->receivedLines().isEmpty());
        return;
    }
    QCOMPARE(reached.keys, 0);
    QVERIFY2(stopped, "no Stop() on the wire");
    const QDateTime written = stopWritten(bench.log);
    QVERIFY(written.isValid());
    const qint64 afterKeyMs = pressedAt.msecsTo(written);
    QVERIFY2(afterKeyMs <= TestSupport::scaledMs(100),
             qPrintable(QStringLiteral("Stop() %1 ms after the key").arg(afterKeyMs)));
    QCOMPARE(controller.state(), Ryn::Stand::HLStandController::ForceStopping);
}

void TestStopKeyFilter::heldKeyIsOnePress_data()
{
    QTest::addColumn<bool>("flagged");
    QTest::newRow("repeats flagged as such") << true;
    // The X server repeats a held key as a release and a press of one instant.
    QTest::newRow("repeats as a release and a press at once") << false;
}

// The key held down: the keyboard repeats it until it is let go. Against a
// stand that refuses every stop, each repeat taken for a press wrote one more
// Stop() and opened one more failure box.
void TestStopKeyFilter::heldKeyIsOnePress()
{
    QFETCH(bool, flagged);
    Ryn::Communication::NStand::Timings timings;
    timings.replyTimeoutMs = TestSupport::scaledMs(300);
    TestSupport::ConnectedStandController bench(timings);
    QVERIFY(bench.connect());
    // With every stop refused, each press taken as new would add an error, so the error count
    // shows how many presses were seen.
    bench.stand->refuseEveryNamed("Stop", "E5 (No supply)");
    bench.stand->clearReceived();
    QSignalSpy errors(&bench.controller, &Ryn::Stand::HLStandController::error);

    NoFirmware firmware;
    Ryn::MainWindowBehaviourController window(bench.controller, firmware);
    Ryn::StopKeyFilter stopKey(window);
    auto dialog = settingsLikeDialog();
    dialog->show();
    QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
    KeyCounter reached;
    focus->installEventFilter(&reached);

    constexpr int kRepeats = 15;
    // Built by hand because the timestamp and the repeat flag have to be chosen. sendEvent()
    // delivers before it returns, so the event may live on the stack.
    const auto send = [focus](QEvent::Type type, ulong at, bool repeat) {
        QKeyEvent key(type, Qt::Key_F12, Qt::NoModifier, QString(), repeat);
        key.setTimestamp(at);
        QCoreApplication::sendEvent(focus, &key);
    };
    // The keyboard's rhythm: a repeat every 20 ms.
    ulong at = 1000;
    // Sixteen presses, the first and 15 repeats, stamped 1000, 1020 and so on to 1300; the closing
    // release has 1320. In the unflagged row each repeat's release carries the same stamp as its
    // press.
    for (int i = 0; i <= kRepeats; ++i, at += 20) {
        if (i > 0 && !flagged)
            send(QEvent::KeyRelease, at, false);
        send(QEvent::KeyPress, at, i > 0 && flagged);
        QTest::qWait(TestSupport::scaledMs(20));
    }
    send(QEvent::KeyRelease, at, false);

    QTRY_COMPARE(errors.size(), 1);
    QTRY_COMPARE(bench.controller.state(), Ryn::Stand::HLStandController::Ready);
    QCOMPARE(reached.keys, 0);
    QCOMPARE(bench.stand->count("Stop()"), 1);
}

QTEST_MAIN(TestStopKeyFilter)
#include "tst_stopkeyfilter.moc"
