#include "tests/app/measurement/stand/composition/StandSession.h"

#include "app/communication/tasks/ExecError.h"
#include "app/stand/editors/AggregatedProfileWidget.h"
#include "app/stand/editors/ProfileWidget.h"
#include "app/stand/programs/AppModelUnion.h"
#include "app/stand/programs/PeakApp.h"
#include "common/communication/firmware/dialog/FirmwareDialog.h"
#include "common/communication/firmware/dialog/Ui_FirmwareDialog.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/app/communication/firmwareui/FirmwareUser.h"
#include "tests/support/IntelHexFile.h"
#include "tests/support/RunQueueWait.h"
#include "tests/support/TimeFactor.h"
#include "tests/support/device/PtyBaudRate.h"
#include "tests/support/device/StandUploads.h"

#include <QDoubleSpinBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QToolButton>

#include <cmath>
#include <utility>

using Ryn::Stand::HLStandController;

namespace {

enum ActionIndex { StartAction, StopAction, EmergencyAction, ResetAction };
constexpr int kManualIndex = 4;
constexpr int kProfiles = 3;
constexpr int kEngineTries = 3;  // the first send and the engine's two resends
constexpr char kRefusal[] = "E2 (Wrong parameter)";

// What moves the crosshead or makes the stand stream.
bool moves(const QByteArray& line)
{
    for (const char* name : {"SetPosition(", "FindHomePos(", "StartAndSend(", "StartSending(",
                             "Reset()"})
        if (line.startsWith(name))
            return true;
    return false;
}

// How long the page may take to end everything a step began: every command
// queued behind it tried three times, and a move of the crosshead.
int settleBudgetMs(int travelMs)
{
    return 10 * kEngineTries * StandSession::replyMs() + travelMs + TestSupport::scaledMs(2000);
}

} // namespace

int StandSession::replyMs()
{
    return TestSupport::scaledMs(150);
}

int StandSession::stopBoundMs()
{
    return TestSupport::scaledMs(100);
}

int StandSession::firmwareSignMs()
{
    return TestSupport::scaledMs(6000);
}

StandSession::StandSession(const Setup& setup) : m_setup(setup)
{
    QSettings settings;
    settings.clear();
    if (!setup.firstConnection)
        settings.setValue(QStringLiteral("Stand profiles/XY-300 SN10042"), QStringLiteral("Peak;0;20"));
    Ryn::Communication::NStand::Timings timings = StandViewBench::timings();
    timings.replyTimeoutMs = replyMs();
    // The user gives up long before the stand's own time runs out.
    timings.firmware = TestSupport::fastStandUploads();
    timings.firmware.standSignMs = firmwareSignMs();
    m_view = std::make_unique<StandViewBench>(CTabStandView::kScrollIntervalMs, timings);
    m_release = std::make_unique<Ryn::LinkReleasePreparer>(m_view->stand.queue, stand(), m_gauge);
    m_release->setStandDevice(m_view->stand.device);
    // The shell's way of telling a stop that failed, as ProgramContext wires it.
    m_told = std::make_unique<Ryn::ErrorHandler>(m_view->standMessages);
    QObject::connect(m_release.get(), &Ryn::LinkReleasePreparer::stopNotConfirmed, m_told.get(),
                     &Ryn::ErrorHandler::onStopNotConfirmedWith);
    QObject::connect(&stand(), &HLStandController::stopNotConfirmed, m_told.get(),
                     &Ryn::ErrorHandler::onStopNotConfirmed);
    QObject::connect(&stand(), &HLStandController::error, m_told.get(), [this](const QVariant& v) {
        m_told->handleError(Ryn::Communication::Stand::ExecError::fromVariant(v));
    });
    m_deviceType.setType(Ryn::ConnectedDeviceType::Stand);
    m_firmware = std::make_unique<Ryn::FirmwareUploadHandler>(
        &m_firmwareBoxes, &stand(), &m_gauge, &stand(), &m_gauge, &m_deviceType);
    QFile firmware(m_files.filePath(QStringLiteral("stand.hex")));
    if (firmware.open(QIODevice::WriteOnly))
        firmware.write(TestSupport::intelHexFile(1500, 'F'));
    QObject::connect(&stand(), &HLStandController::error, &m_watch, [this] { ++m_errors; });
    sim().setRunTags(true);
    sim().setTravelMs(setup.travelMs);
    sim().setRunLength(setup.runLength);
    sim().setProfileCount(kProfiles);
    for (int i = 1; i <= kProfiles; ++i)
        sim().storeProfile('P', i, "p" + QByteArray::number(i) + ",M,1,2,3,4,D,N");
    QObject::connect(&sim(), &TestSupport::SimulatedStand::lineReceived, &m_watch,
                     [this](const QByteArray& line) { onLine(line); });
    // The stand's answers, for the wire shown by hand (its stream left out).
    if (qEnvironmentVariableIsSet("MORVANE_STAND_WIRE"))
        QObject::connect(&sim(), &TestSupport::SimulatedStand::bytesSent, &m_watch,
                         [this](const QByteArray& bytes) {
                             const QByteArray line = bytes.trimmed();
                             if (!line.isEmpty() && !QChar::fromLatin1(line.at(0)).isDigit())
                                 m_answers.append({sim().elapsedMs(), line});
                         });
    // (i) A stop the stand answered at once is not reported as failed. An
    // "OK" that came within a reply time of a command whose answer the stand
    // kept back may be that answer: the program cannot tell, and a stop
    // whose writes the stand then refused is rightly not confirmed.
    QObject::connect(&stand(), &HLStandController::error, &m_watch, [this](const QVariant& v) {
        const int code = Ryn::Communication::Stand::ExecError::fromVariant(v).code;
        const qint64 answeredAt = sim().stopAnsweredAtOnceAt();
        const qint64 withheldAt = sim().answerWithheldAt();
        const bool mistakable = withheldAt >= 0 && answeredAt - withheldAt <= replyMs();
        if ((code == HLStandController::StopError || code == HLStandController::ForceStopError)
            && m_stopFrom >= 0 && answeredAt >= m_stopPressedAt && !mistakable)
            fail(QStringLiteral("(i) a stop the stand answered is not reported as failed"),
                 QStringLiteral("the stand answered Stop() \"OK\" at %1 ms, yet the stop failed")
                     .arg(sim().stopAnsweredAtOnceAt()));
    });
    // The state text, all along.
    m_watch.setInterval(5);
    QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] {
        checkState();
        checkRuns();
    });
    QObject::connect(&stand(), &HLStandController::stateText, &m_watch, [this] { checkState(); });
    m_clock.start();
}

StandSession::~StandSession()
{
    // The page hides as it goes, and tells the stand.
    m_watch.stop();
    QObject::disconnect(&stand(), nullptr, &m_watch, nullptr);
    QObject::disconnect(&sim(), nullptr, &m_watch, nullptr);
    m_firmware.reset();
    m_told.reset();
    m_release.reset();
    m_view.reset();
}

bool StandSession::open()
{
    m_view->tab.show();
    m_linkUp = m_view->connect();
    m_watch.start();
    return m_linkUp && QTest::qWaitFor([this] {
        return manualPage() ? stand().state() == HLStandController::ManualMode
                            : m_view->profileBox()->isEnabled();
    }, settleBudgetMs(m_setup.travelMs));
}

bool StandSession::manualPage() const
{
    return m_view->context().currentApp().get() == App::Manual;
}

std::optional<double> StandSession::typeAndEnter(const char* box, int value)
{
    auto* spin = m_view->tab.findChild<QDoubleSpinBox*>(box);
    if (!spin || !spin->isVisible() || !spin->isEnabled())
        return std::nullopt;
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QTest::keyClick(spin, Qt::Key_Return);
    return spin->value();
}

bool StandSession::play(const QString& token)
{
    static const QRegularExpression form(QStringLiteral("^([a-z0-9]+?)(?::([A-Za-z]+))?(\\d*)$"));
    const QRegularExpressionMatch match = form.match(token);
    if (!match.hasMatch())
        return false;
    const QString word = match.captured(1);
    const QByteArray name = match.captured(2).toLatin1();
    const int value = match.captured(3).toInt();
    ++m_steps;
    m_played << token;
    // By hand the wire shows each step where it was played.
    if (qEnvironmentVariableIsSet("MORVANE_STAND_WIRE"))
        m_answers.append({sim().elapsedMs(), "== " + token.toLatin1()});
    // What sends the crosshead elsewhere or stops it voids a place typed before.
    static const QStringList voidsTyped = {
        QStringLiteral("home"), QStringLiteral("reset"), QStringLiteral("red"),
        QStringLiteral("stop"), QStringLiteral("toolstop"), QStringLiteral("force"),
        QStringLiteral("toolred"), QStringLiteral("disconnect"), QStringLiteral("connect"),
        QStringLiteral("firmware")};
    if (voidsTyped.contains(word) || (word == "start" && !manualPage()))
        m_typedBeforeVoid = std::exchange(m_typedPlace, std::nullopt);
    const auto tool = [this](int action) { return m_view->tab.iconActions().at(action)->button(); };
    // A click the user can give: on a button shown and enabled.
    const auto click = [](QAbstractButton* button) {
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    };

    // The stand's side: how it treats the next command of a name, or now.
    if (word == "late" || word == "slow") {
        sim().delayNextNamed(name, word == "late" ? replyMs() / 2 : replyMs() * 3 / 2);
    } else if (word == "lose") {
        sim().loseNextNamed(name);
    } else if (word == "e2" || word == "e5" || word == "ignore") {
        sim().refuseNextNamed(name, word == "e2" ? "E2 (Wrong parameter)"
                                  : word == "e5" ? "E5 (No supply)"
                                                 : "");
    } else if (word == "refuse") {
        sim().refuseEveryNamed(name, kRefusal);
        m_refusedStop = m_refusedStop || name == "Stop";
    } else if (word == "silent" || word == "awake") {
        m_silent = word == "silent";
        sim().setAnswering(!m_silent);
        if (!m_silent) {
            sim().clearRefusals();
            m_refusedStop = false;
        }
    } else if (word == "end") {
        sim().endRunNow();
    } else if (word == "cut") {
        if (name.isEmpty()) {
            cutLink();
        } else {
            m_cutOnNext = true;
            m_cutName = name;
        }
    // The user's side.
    } else if (word == "start") {
        askAgain();
        m_view->boxes.answer = true;
        click(m_view->button("startButton"));
    } else if (word == "stop") {
        pressStop([&] { return click(m_view->button("stopButton")); }, false);
    } else if (word == "toolstop") {
        pressStop([&] { return click(tool(StopAction)); }, false);
    } else if (word == "force") {
        pressStop([&] {
            stand().forceStop();
            return true;
        }, false);
    } else if (word == "red") {
        // The manual page's red button stops; the program page's resets.
        if (manualPage())
            pressStop([&] { return click(m_view->button("redButton")); }, false);
        else {
            askAgain();
            click(m_view->button("redButton"));
        }
    } else if (word == "toolred") {
        pressStop([&] { return click(tool(EmergencyAction)); }, false);
    } else if (word == "reset") {
        askAgain();
        click(tool(ResetAction));
    } else if (word == "profile") {
        if (m_view->profileBox()->isVisible() && m_view->profileBox()->isEnabled()
            && value < m_view->profileBox()->count())
            m_view->profileBox()->setCurrentIndex(value);
    } else if (word == "peak" || word == "manual") {
        checkBarrier();
        if (word == "manual")
            askAgain();
        else if (manualPage()) {
            m_errorsAtLeave = m_errors;
            m_leftManualAt = sim().elapsedMs();
        }
        if (m_view->appBox()->isEnabled())
            m_view->appBox()->setCurrentIndex(word == "manual" ? kManualIndex : 0);
    } else if (word == "upload") {
        // The configuration page's upload: each a new name, so the page shows which.
        Ryn::Stand::PeakApp peak;
        peak.setId(QStringLiteral("u%1").arg(++m_uploads));
        peak.setDistance(40);
        if (stand().state() == HLStandController::Ready)
            stand().uploadProfile(value % kProfiles, Ryn::Stand::AppModelUnion(peak));
    } else if (word == "target" || word == "speed") {
        askAgain();
        m_lastAsk = word;
        if (word == "speed")
            m_speedAsked = value;
        const std::optional<double> entered
            = typeAndEnter(word == "target" ? "demandedPosSpinBox" : "demandedSpeedSpinBox", value);
        if (word == "target" && entered)
            m_typedPlace = entered;
    } else if (word == "home") {
        askAgain();
        stand().findHomePosition();
    } else if (word == "disconnect") {
        release();
    } else if (word == "firmware") {
        uploadFirmware(value);
    } else if (word == "connect") {
        if (!m_linkUp) {
            askAgain();
            reconnect();
        }
    } else if (word == "wait") {
        QTest::qWait(TestSupport::scaledMs(value));
    } else if (word == "settle") {
        settle();
    } else if (word == "rest") {
        // Until the crosshead stops (a move takes the stand's own time).
        (void)QTest::qWaitFor([this] { return !m_linkUp || !sim().isMoving(); },
                              settleBudgetMs(m_setup.travelMs));
    } else {
        --m_steps;
        m_played.removeLast();
        return false;
    }
    QCoreApplication::processEvents();
    checkBarrier();
    checkRuns();
    return true;
}

void StandSession::pressStop(const std::function<bool()>& press, bool always)
{
    bool moving = m_linkUp && sim().isMoving();
    // A command on its way may still set the crosshead moving.
    const bool busy = m_linkUp && stand().state() != HLStandController::Ready;
    const int from = sim().receivedLines().size();
    const qint64 pressedAt = sim().elapsedMs();
    const qint64 waitedAtPress = TestSupport::RunQueueWait::processMs();
    checkBarrier();
    const int earlierStop = m_stopFrom;
    m_stopFrom = from;
    m_barrierChecked = from;
    m_stopPressedAt = pressedAt;
    if (!press()) {
        m_stopFrom = earlierStop;
        return;
    }
    const auto stopAt = [this, from]() -> qint64 {
        const auto& lines = sim().receivedLines();
        for (int i = from; i < lines.size(); ++i)
            if (lines.at(i).data == "Stop()")
                return lines.at(i).atMs;
        return -1;
    };
    if (!moving && !always) {
        if (!busy)
            return;
        (void)QTest::qWaitFor([&] { return stopAt() >= 0 || !m_linkUp || sim().isMoving(); },
                              stopBoundMs());
        moving = m_linkUp && stopAt() < 0 && sim().isMoving();
        if (!moving)
            return;
    }
    // Waits well past the bound: to tell how late a late stop came, and for
    // one that a busy machine held back.
    (void)QTest::qWaitFor([&] { return stopAt() >= 0 || !m_linkUp; }, 10 * stopBoundMs());
    if (!m_linkUp)
        return;
    const qint64 at = stopAt();
    // A machine too busy to run the program is no fault of the program's:
    // the time its threads waited for a processor does not count.
    const qint64 starvedMs =
        std::max<qint64>(0, TestSupport::RunQueueWait::processMs() - waitedAtPress);
    if (at < 0 || at - pressedAt - starvedMs > stopBoundMs())
        fail(QStringLiteral("(a) Stop() on the wire within %1 ms of the stop").arg(stopBoundMs()),
             at < 0 ? QStringLiteral("no Stop() within %1 ms while the crosshead moved")
                          .arg(10 * stopBoundMs())
                    : QStringLiteral("Stop() %1 ms after the press, %2 ms of it waiting for a "
                                     "processor")
                          .arg(at - pressedAt)
                          .arg(starvedMs));
}

void StandSession::release()
{
    if (!m_linkUp)
        return;
    bool released = false;
    const bool moving = sim().isMoving();
    const int boxesFrom = m_view->boxes.requests.size();
    const int wireFrom = sim().receivedLines().size();
    pressStop([&] {
        if (!m_release->prepareRelease([&released] { released = true; }))
            released = true;
        return true;
    }, true);
    if (!QTest::qWaitFor([&] { return released || !m_linkUp; }, settleBudgetMs(0)))
        fail(QStringLiteral("(d) the release before the link goes ends"),
             QStringLiteral("the release never let the link go"));
    if (!m_linkUp)
        return;
    static const QString untold = QStringLiteral("The stand did not confirm that it stopped.");
    // The link goes; a stand still moving then is the user's to know of.
    if (moving && sim().isMoving())
        checkStopTold(boxesFrom, untold, QStringLiteral("the crosshead moves on after the release"));
    else if (stopsUnconfirmed() && sentSince(wireFrom, "Stop()"))
        checkStopTold(boxesFrom, untold, QStringLiteral("the release's Stop() was not confirmed"));
    cutLink();
}

bool StandSession::sentSince(int from, const QByteArray& line) const
{
    const auto& lines = sim().receivedLines();
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).data == line)
            return true;
    return false;
}

void StandSession::checkStopTold(int boxesFrom, const QString& family, const QString& what)
{
    // The stand's answer as its table names it: "E2 (Wrong parameter)".
    static const QRegularExpression answer(QStringLiteral("\\bE\\d+ \\("));
    const auto& requests = m_view->boxes.requests;
    QStringList shown;
    bool told = false;
    for (int i = boxesFrom; i < requests.size(); ++i) {
        const QString text = RecordingMessageBoxHandler::shownText(requests.at(i));
        shown << text;
        told = told || (text.startsWith(family) && (!m_refusedStop || text.contains(answer)));
    }
    if (!told)
        fail(QStringLiteral("(k) a stop the stand did not confirm is told (\"%1\"), a refused "
                            "one naming the answer").arg(family),
             QStringLiteral("%1; the boxes: %2").arg(what, shown.join(QStringLiteral(" | "))));
}

bool StandSession::transferHoldsTheLink() const
{
    return TestSupport::ptyBaudRate(m_view->stand.pty.slavePath())
        == Ryn::Communication::StandFirmwareUploader::kUploadBaudRate;
}

void StandSession::uploadFirmware(int variant)
{
    if (!m_linkUp)
        return;
    const int boxesFrom = m_view->boxes.requests.size();
    const int wireFrom = sim().receivedLines().size();
    QPointer<Common::FirmwareDialog> dialog;
    bool uploading = false;
    bool transferred = false;
    QElapsedTimer givenUp;
    QElapsedTimer open;
    QTimer user;
    user.setInterval(5);
    QObject::connect(&user, &QTimer::timeout, &user, [&] {
        if (!dialog)
            return;
        if (!transferred && transferHoldsTheLink()) {
            transferred = true;
            // (j) The transfer holds the link, which no stop can pass, for
            // as long as it waits: the stand must be at rest and confirmed so.
            if (sim().isMoving())
                fail(QStringLiteral("(j) the firmware transfer takes the link only from a stand "
                                    "at rest"),
                     QStringLiteral("the crosshead moves at %1 mm as the link goes to the transfer")
                         .arg(sim().crossheadPosition(), 0, 'f', 2));
            else if (!sentSince(wireFrom, "Stop()"))
                fail(QStringLiteral("(j) the firmware transfer takes the link only after a Stop()"),
                     QStringLiteral("no Stop() since the upload was asked for"));
            if (variant == 0) {
                givenUp.start();
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        }
        if (givenUp.isValid() && givenUp.elapsed() > firmwareSignMs() / 3) {
            givenUp.invalidate();
            fail(QStringLiteral("(d) the wait for the stand's sign ends when the user gives up"),
                 QStringLiteral("the dialog still waits %1 ms later").arg(firmwareSignMs() / 3));
        }
        // The dialog closes when the upload ends; a user closes one that does not.
        if (open.elapsed() > firmwareSignMs() + settleBudgetMs(m_setup.travelMs)) {
            fail(QStringLiteral("(d) the firmware upload ends"),
                 QStringLiteral("the dialog is open after %1 ms").arg(open.elapsed()));
            dialog->done(0);
        }
    });
    FirmwareUser firmwareUser([&](QWidget* widget) {
        dialog = qobject_cast<Common::FirmwareDialog*>(widget);
        if (!dialog) {
            widget->close();
            return;
        }
        open.start();
        user.start();
        dialog->form()->fileLine->setText(m_files.filePath(QStringLiteral("stand.hex")));
        // The upload stops the stand first: a stop of its own.
        pressStop([&] {
            dialog->form()->startButton->click();
            return true;
        }, false);
        uploading = true;
        if (variant == 1 && dialog) {
            givenUp.start();
            pressStop([this] {
                stand().forceStop();
                return true;
            }, false);
        }
    });
    m_firmware->runFirmwareUpdate();
    user.stop();
    if (!uploading)
        return;  // not offered: the stand may move
    if (transferred) {
        // The transfer had the link: it is let go as after every upload.
        if (!QTest::qWaitFor([this] { return stand().state() == HLStandController::None; },
                             TestSupport::scaledMs(3000)))
            fail(QStringLiteral("(d) a firmware upload that had the link lets it go"),
                 QStringLiteral("state \"%1\"").arg(stand().stateTextNow()));
        m_linkUp = false;
        m_cutOnNext = false;
        m_view->bundle.disconnectionListener().onDisconnected();
        return;
    }
    if (stopsUnconfirmed() && sentSince(wireFrom, "Stop()"))
        checkStopTold(boxesFrom, QStringLiteral("Request to stop stand failed!"),
                      QStringLiteral("the upload's Stop() was not confirmed"));
}

void StandSession::onLine(const QByteArray& line)
{
    // (h) A speed alone sends no place while the crosshead moves for another
    // command: it would turn it from where that command takes it.
    // A write at another speed is an earlier target's (sent again after a
    // refusal, say), not the speed's. One to the place the user typed since
    // the crosshead was sent elsewhere is the user's own: a target typed while
    // homing waits behind the homing's answer, and a speed given meanwhile
    // goes out with it.
    const QByteArray movingFor = sim().movingFor();
    const auto theSpeedsOwn = [this, &line] {
        static const QRegularExpression setPosition(
            QStringLiteral("^SetPosition\\(([^,]*),([^)]*)\\)$"));
        const QRegularExpressionMatch match = setPosition.match(QString::fromLatin1(line));
        if (!match.hasMatch() || std::abs(match.captured(2).toDouble() - m_speedAsked) >= 0.5)
            return false;
        const double place = match.captured(1).toDouble();
        const auto typed = [place](const std::optional<double>& p) {
            return p && std::abs(place - *p) <= 0.01;
        };
        return !typed(m_typedPlace) && !typed(m_typedBeforeVoid);
    };
    const bool speedsOwn = theSpeedsOwn();
    if (!line.startsWith("SetPosition("))
        m_typedBeforeVoid.reset();
    if (m_lastAsk == QLatin1String("speed") && !movingFor.isEmpty() && movingFor != "SetPosition"
        && speedsOwn)
        fail(QStringLiteral("(h) a speed alone sends no place while the crosshead moves for "
                            "another command"),
             QStringLiteral("%1 during %2").arg(QString::fromLatin1(line), QString::fromLatin1(movingFor)));
    // A link lost as the stand takes a command: it carries it out, and its
    // answer never comes.
    if (m_cutOnNext && line.startsWith(m_cutName + '(')) {
        m_cutOnNext = false;
        sim().loseNextNamed(m_cutName);
        QTimer::singleShot(0, &m_watch, [this] { cutLink(); });
    }
}

void StandSession::cutLink()
{
    if (!m_linkUp)
        return;
    m_linkUp = false;
    m_cutOnNext = false;
    m_view->stand.comm.run([this] { m_view->stand.device->engineTarget()->dropLink(); });
    if (!QTest::qWaitFor([this] { return stand().state() == HLStandController::None; },
                         TestSupport::scaledMs(5000)))
        fail(QStringLiteral("(d) a lost link ends every operation"),
             QStringLiteral("the controller never heard the link go"));
    m_view->bundle.disconnectionListener().onDisconnected();
}

void StandSession::reconnect()
{
    m_linkUp = m_view->connect();
    if (!m_linkUp)
        fail(QStringLiteral("(d) a connection ends ready"), QStringLiteral("no ready() after the link came"));
}

void StandSession::askAgain()
{
    checkBarrier();
    m_stopFrom = -1;
}

// (b) Nothing that moves after a stop's Stop() until the user asks again.
void StandSession::checkBarrier()
{
    if (m_stopFrom < 0)
        return;
    const auto& lines = sim().receivedLines();
    int i = m_stopFrom;
    while (i < lines.size() && lines.at(i).data != "Stop()")
        ++i;
    // Each line is judged once, on the page shown when it came.
    for (i = qMax(i + 1, m_barrierChecked); i < lines.size(); ++i) {
        // The manual page asks for the stream for as long as it is shown; a
        // stop halts the crosshead, not the stream. A line the page sent
        // just before it was left reaches the stand a hop later.
        const bool manualStream = lines.at(i).data == "StartSending()"
            && (manualPage() || lines.at(i).atMs <= m_leftManualAt + TestSupport::scaledMs(10));
        if (moves(lines.at(i).data) && !manualStream) {
            fail(QStringLiteral("(b) nothing that moves after a stop until the user asks again"),
                 QStringLiteral("%1 after the stop").arg(QString::fromLatin1(lines.at(i).data)));
            return;
        }
    }
    m_barrierChecked = qMax(m_barrierChecked, i);
}

// (c), (f) The page's rows of a program run are one run of the stand, from
// its first line on: no paused run resumed as a new one, nothing of one run
// recorded into another.
void StandSession::checkRuns()
{
    if (!m_violation.isEmpty())
        return;
    const Ryn::Stand::StandRunData& data = m_view->data();
    int tag = 0;
    int lastTime = 0;
    for (int row = 0; row < data.count(); ++row) {
        const int force = int(data.force(row));
        if (force < 10000)
            continue;  // a manual recording's row
        const int run = force / 10000;
        const int line = force % 10000;
        if (tag == 0 && line != 1) {
            fail(QStringLiteral("(c) a new run starts from its own first line"),
                 QStringLiteral("the page's run begins with line %1 of the stand's run %2")
                     .arg(line).arg(run));
            return;
        }
        if (tag != 0 && run != tag) {
            fail(QStringLiteral("(f) no run's results recorded into another run"),
                 QStringLiteral("row %1 of run %2 follows rows of run %3").arg(row).arg(run).arg(tag));
            return;
        }
        if (data.time(row) < lastTime) {
            fail(QStringLiteral("(f) no run's results recorded into another run"),
                 QStringLiteral("row %1's time goes back").arg(row));
            return;
        }
        tag = run;
        lastTime = data.time(row);
    }
}

// (e) Never "Ready" while the crosshead moves.
void StandSession::checkState()
{
    if (!m_linkUp || !m_violation.isEmpty())
        return;
    if (stand().state() == HLStandController::Ready
        && stand().stateTextNow() == HLStandController::tr("Ready") && sim().isMoving())
        fail(QStringLiteral("(e) the state text never says \"Ready\" while the crosshead moves"),
             QStringLiteral("\"Ready\" with the crosshead at %1 mm, moving")
                 .arg(sim().crossheadPosition(), 0, 'f', 2));
}

bool StandSession::atRest(QString* why) const
{
    const auto no = [why](const QString& reason) {
        *why = reason;
        return false;
    };
    if (!m_linkUp) {
        if (!m_view->button("startButton")->isEnabled() || !m_view->appBox()->isEnabled())
            return no(QStringLiteral("a control disabled with no stand"));
        return true;
    }
    const HLStandController& c = stand();
    switch (c.state()) {
    case HLStandController::None:
    case HLStandController::LoadingAppInfo:
    case HLStandController::LoadingProfile:
    case HLStandController::UploadingProfile:
    case HLStandController::ForceStopping:
        return no(QStringLiteral("state \"%1\"").arg(c.stateTextNow()));
    default:
        break;
    }
    if (c.runState() == HLStandController::Starting || c.runState() == HLStandController::Stopping
        || c.runState() == HLStandController::Resetting)
        return no(QStringLiteral("run state %1 in \"%2\"").arg(c.runState()).arg(c.stateTextNow()));
    // A stand that answers nothing has the manual page try again and again.
    if (m_silent && manualPage() && c.transmissionState() == HLStandController::StartingTransmission)
        return true;
    if (c.transmissionState() == HLStandController::StartingTransmission
        || c.transmissionState() == HLStandController::StoppingTransmission)
        return no(QStringLiteral("\"%1\"").arg(c.stateTextNow()));
    if (!manualPage() && c.state() == HLStandController::ManualMode && m_errors == m_errorsAtLeave)
        return no(QStringLiteral("\"%1\" on a program's page").arg(c.stateTextNow()));
    if (manualPage() && c.state() == HLStandController::ManualMode
        && c.transmissionState() == HLStandController::Listening && !sim().isStreaming())
        return no(QStringLiteral("\"%1\" over a stand that does not stream").arg(c.stateTextNow()));
    if (c.state() == HLStandController::Ready) {
        for (QWidget* control : {static_cast<QWidget*>(m_view->button("startButton")),
                                 static_cast<QWidget*>(m_view->appBox()),
                                 static_cast<QWidget*>(m_view->intervalBox())})
            if (!control->isEnabled())
                return no(QStringLiteral("%1 disabled in \"%2\"")
                              .arg(control->objectName(), c.stateTextNow()));
        if (!manualPage() && m_view->profileBox()->count() > 0 && !m_view->profileBox()->isEnabled())
            return no(QStringLiteral("the profile box disabled in \"%1\"").arg(c.stateTextNow()));
    }
    return true;
}

void StandSession::settle()
{
    QString why;
    if (!QTest::qWaitFor([&] { return atRest(&why) || !m_violation.isEmpty(); },
                         settleBudgetMs(m_setup.travelMs))) {
        fail(QStringLiteral("(d) every operation ends with ready() or error()"),
             QStringLiteral("after %1 ms: %2").arg(settleBudgetMs(m_setup.travelMs)).arg(why));
        return;
    }
    // A run that streams shows its first rows.
    if (sim().isRunning())
        (void)QTest::qWaitFor([this] { return m_view->data().count() > 0 || !sim().isRunning(); },
                              TestSupport::scaledMs(300));
    checkRuns();
    checkProfileShown();
}

// (g) The profile the page shows is the one the stand holds.
void StandSession::checkProfileShown()
{
    if (!m_linkUp || manualPage() || stand().state() != HLStandController::Ready
        || !m_view->profileBox()->isEnabled())
        return;
    const int index = m_view->profileBox()->currentIndex();
    if (index < 0 || !stand().profileExists(App::Peak, index))
        return;
    const QString shown
        = Ryn::Stand::currentAppId(m_view->context().profilePanel()->widget(App::Peak)->appModel());
    const QString held = QString::fromLatin1(sim().profile('P', index + 1).split(',').first());
    if (shown != held)
        fail(QStringLiteral("(g) the profile the page shows is the one the stand holds"),
             QStringLiteral("profile %1: the page shows \"%2\", the stand holds \"%3\"")
                 .arg(index + 1).arg(shown, held));
}

void StandSession::fail(const QString& invariant, const QString& what)
{
    if (!m_violation.isEmpty())
        return;
    m_violation = QStringLiteral("%1: %2\n  steps: %3\n  wire (ms: line):\n%4")
                      .arg(invariant, what, m_played.join(QLatin1Char(' ')), wire());
}

QString StandSession::wire(int from) const
{
    const auto& lines = sim().receivedLines();
    if (from < 0)
        from = qMax(0, lines.size() - 16);
    QStringList text;
    int answer = 0;
    const qint64 since = from < lines.size() ? lines.at(from).atMs : 0;
    while (answer < m_answers.size() && m_answers.at(answer).first < since)
        ++answer;
    for (int i = from; i < lines.size(); ++i) {
        for (; answer < m_answers.size() && m_answers.at(answer).first < lines.at(i).atMs; ++answer)
            text << QStringLiteral("    %1:   <- %2").arg(m_answers.at(answer).first)
                        .arg(QString::fromLatin1(m_answers.at(answer).second));
        text << QStringLiteral("    %1: %2").arg(lines.at(i).atMs).arg(QString::fromLatin1(lines.at(i).data));
    }
    for (; answer < m_answers.size(); ++answer)
        text << QStringLiteral("    %1:   <- %2").arg(m_answers.at(answer).first)
                    .arg(QString::fromLatin1(m_answers.at(answer).second));
    return text.join(QLatin1Char('\n'));
}

QString StandSession::rows() const
{
    QStringList text;
    const Ryn::Stand::StandRunData& data = m_view->data();
    for (int row = 0; row < data.count(); ++row)
        text << QStringLiteral("%1@%2").arg(data.force(row)).arg(data.time(row));
    return QStringLiteral("stand: paused %1, run %2, line %3, moving %4; rows: ")
               .arg(sim().isPaused()).arg(sim().runNumber()).arg(sim().sentResults())
               .arg(sim().isMoving())
        + text.join(QLatin1Char(' '));
}
