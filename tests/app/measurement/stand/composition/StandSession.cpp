#include "tests/app/measurement/stand/composition/StandSession.h"

#include "app/shell/handlers/StopAheadClose.h"

#include "tests/app/measurement/stand/composition/ManualSessionSteps.h"

#include "app/communication/stand/ProfileWriter.h"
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

#include <QApplication>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QToolButton>

#include <cmath>
#include <utility>

using Ryn::Stand::HLStandController;

namespace {

enum ActionIndex { StartAction, StopAction, EmergencyAction, ResetAction };
constexpr int kProfiles = 3;
constexpr int kEngineTries = 3;  // the first send and the engine's two resends
constexpr char kRefusal[] = "E2 (Wrong parameter)";

// The page's programs by the app box's order: Peak, Cycle, Step, Advanced, Manual.
const QStringList& programWords()
{
    static const QStringList words = {QStringLiteral("peak"), QStringLiteral("cycle"),
                                      QStringLiteral("step"), QStringLiteral("advanced"),
                                      QStringLiteral("manual")};
    return words;
}

// The stand's letter of a program.
char programLetter(App app)
{
    switch (app) {
    case App::Cycle: return 'C';
    case App::Step: return 'S';
    case App::Advanced: return 'A';
    default: return 'P';
    }
}

// How long after its last write a command's answer may still be owed: one
// written again times out a reply time after that write and owes its
// answers for its tries' reply times; the start, written once, waits out
// its tries first and owes its answer for as long again.
qint64 owedReachMs(const QByteArray& command)
{
    const qint64 tries = kEngineTries;
    return (command == "StartAndSend()" ? 2 * tries : tries + 1) * StandSession::replyMs();
}

// A SetPosition(place,speed) line: the place in 1, the speed in 2.
QRegularExpressionMatch setPositionOf(const QByteArray& line)
{
    static const QRegularExpression setPosition(QStringLiteral("^SetPosition\\(([^,]*),([^)]*)\\)$"));
    return setPosition.match(QString::fromLatin1(line));
}

// Where homing or a target sends the crosshead.
double placeOf(const QByteArray& line)
{
    const QRegularExpressionMatch match = setPositionOf(line);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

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

// The controller waits for the stand in these states: a connection, a
// load or upload, a stop; a run's start, stop or reset.
bool waitsForStand(HLStandController::State state)
{
    switch (state) {
    case HLStandController::None:
    case HLStandController::LoadingAppInfo:
    case HLStandController::LoadingProfile:
    case HLStandController::UploadingProfile:
    case HLStandController::ForceStopping:
        return true;
    default:
        return false;
    }
}

bool waitsForStand(HLStandController::RunState state)
{
    return state == HLStandController::Starting || state == HLStandController::Stopping
        || state == HLStandController::Resetting;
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
    m_pages = std::make_unique<ShellPages>(stand());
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
    m_window = std::make_unique<Ryn::MainWindowBehaviourController>(stand(), *m_firmware);
    m_stopKey = std::make_unique<Ryn::StopKeyFilter>(*m_window);
    QFile firmware(m_files.filePath(QStringLiteral("stand.hex")));
    if (firmware.open(QIODevice::WriteOnly))
        firmware.write(TestSupport::intelHexFile(1500, 'F'));
    QObject::connect(&stand(), &HLStandController::error, &m_watch, [this] { ++m_errors; });
    sim().setRunTags(true);
    sim().setTravelMs(setup.travelMs);
    sim().setRunLength(setup.runLength);
    sim().setProfileCount(kProfiles);
    // Every program's profiles, those with steps two of them.
    for (int i = 1; i <= kProfiles; ++i) {
        const QByteArray n = QByteArray::number(i);
        sim().storeProfile('P', i, "p" + n + ",M,1,2,3,4,D,N");
        sim().storeProfile('C', i, "c" + n + ",M,0,100,80,20,50,D,N,N,0,0,C,0,5");
        sim().storeProfile('S', i, "s" + n + ",M,0,1,2,N,N");
        sim().storeStep('S', i, 1, "0,100,10,D,2");
        sim().storeStep('S', i, 2, "0," + n + "0,5,U,1");
        sim().storeProfile('A', i, "a" + n + ",M,0,1,2,N,N");
        sim().storeStep('A', i, 1, "100,D,U,5");
        sim().storeStep('A', i, 2, n + "0,D,U,2.5");
    }
    QObject::connect(&sim(), &TestSupport::SimulatedStand::lineReceived, &m_watch,
                     [this](const QByteArray& line) { onLine(line); });
    // The stand's answers as they go out: the refusals and a run's end, and
    // by hand the wire (its stream left out).
    const bool wireByHand = qEnvironmentVariableIsSet("MORVANE_STAND_WIRE");
    QObject::connect(&sim(), &TestSupport::SimulatedStand::bytesSent, &m_watch,
                     [this, wireByHand](const QByteArray& bytes) {
                         for (const QByteArray& part : bytes.split('\n')) {
                             const QByteArray line = part.trimmed();
                             if (line == kRefusal)
                                 m_refusalsOut << sim().elapsedMs();
                             if (line.startsWith("E") && line.size() > 1
                                 && QChar::fromLatin1(line.at(1)).isDigit())
                                 m_errorsOut << sim().elapsedMs();
                             else if (line.startsWith("TEST END"))
                                 m_runEndOutAt = sim().elapsedMs();
                         }
                         while (m_behindJudged.size() < sim().refusalsBehind().size()) {
                             const auto& behind = sim().refusalsBehind().at(m_behindJudged.size());
                             m_behindJudged.append({behind.first, behind.second,
                                                    m_view->boxes.requests.size(), m_linkUp});
                         }
                         const QByteArray line = bytes.trimmed();
                         if (wireByHand && !line.isEmpty() && !QChar::fromLatin1(line.at(0)).isDigit())
                             m_answers.append({sim().elapsedMs(), line});
                     });
    // (i) A stop the stand answered at once is not reported as failed. An
    // "OK" that came while a command whose answer the stand kept back may
    // still be answered (its tries' reply times; one written once waits them
    // out, one answered once written again owes its first answer after that)
    // may be that answer: the program cannot tell, and a stop whose writes
    // the stand then refused is rightly not confirmed.
    QObject::connect(&stand(), &HLStandController::error, &m_watch, [this](const QVariant& v) {
        const int code = Ryn::Communication::Stand::ExecError::fromVariant(v).code;
        const qint64 answeredAt = sim().stopAnsweredAtOnceAt();
        const bool mistakable = mistakableOk(answeredAt);
        const bool stopFailed =
            code == HLStandController::StopError || code == HLStandController::ForceStopError;
        if (stopFailed) {
            m_stopEndedAt = sim().elapsedMs();
            m_stopFailed = true;
            m_stopFailures << sim().elapsedMs();
        }
        if (stopFailed && m_stopFrom >= 0 && answeredAt >= m_stopPressedAt && !mistakable)
            fail(QStringLiteral("(i) a stop the stand answered is not reported as failed"),
                 QStringLiteral("the stand answered Stop() \"OK\" at %1 ms, yet the stop failed")
                     .arg(sim().stopAnsweredAtOnceAt()));
    });
    // The state text, all along.
    m_watch.setInterval(5);
    QObject::connect(&m_watch, &QTimer::timeout, &m_watch, [this] {
        noteMayMove();
        checkState();
        checkRuns();
        checkStopSettled();
        checkOperationGoesOn();
        checkRefusalsBehindTold();
    });
    // The crosshead known at rest: a stop confirmed, a run's end, a target reached.
    QObject::connect(&stand(), &HLStandController::operationEnded, &m_watch,
                     [this](HLStandController::Operation op, HLStandController::Outcome outcome) {
                         if (op == HLStandController::Operation::Motion
                             && outcome == HLStandController::Outcome::Confirmed) {
                             m_stopEndedAt = sim().elapsedMs();
                             m_mayMoveSince = -1;
                         }
                         if (op == HLStandController::Operation::Reset
                             && (outcome == HLStandController::Outcome::Refused
                                 || outcome == HLStandController::Outcome::Unanswered)) {
                             m_resetFailed = true;
                             reach(QStringLiteral("q:from %1").arg(m_resetFrom));
                         }
                     });
    QObject::connect(&stand(), &HLStandController::stateText, &m_watch, [this] {
        if (stand().runState() == HLStandController::Running)
            m_runShownAt = sim().elapsedMs();
        noteMayMove();
        checkState();
        followStop();
    });
    QObject::connect(&stand(), &HLStandController::sentElsewhere, &m_watch, [this] { ++m_sentElsewhere; });
    m_windowThread = TestSupport::RunQueueWait::currentThreadId();
    m_engineThread = m_view->stand.comm.run([] { return TestSupport::RunQueueWait::currentThreadId(); });
    m_clockOffset = QDateTime::currentMSecsSinceEpoch() - sim().elapsedMs();
    m_clock.start();
    m_manual = std::make_unique<ManualSessionSteps>(*this);
}

StandSession::~StandSession()
{
    // The page hides as it goes, and tells the stand.
    m_manual.reset();
    m_watch.stop();
    QObject::disconnect(&stand(), nullptr, &m_watch, nullptr);
    QObject::disconnect(&sim(), nullptr, &m_watch, nullptr);
    m_stopKey.reset();
    m_window.reset();
    m_firmware.reset();
    m_told.reset();
    m_release.reset();
    m_pages.reset();
    m_view.reset();
}

bool StandSession::open()
{
    m_view->tab.show();
    m_linkUp = m_view->connect();
    ++m_connections;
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
    m_manual->stepBegins(word, value);
    m_previousStepWire = std::exchange(m_stepWire, sim().receivedLines().size());
    // What the user asks for from here on is judged on its own.
    static const QStringList notAsking = {
        QStringLiteral("late"), QStringLiteral("slow"), QStringLiteral("overdue"), QStringLiteral("lose"),
        QStringLiteral("e2"), QStringLiteral("e5"), QStringLiteral("ignore"), QStringLiteral("refuse"),
        QStringLiteral("silent"), QStringLiteral("awake"), QStringLiteral("end"), QStringLiteral("endkey"),
        QStringLiteral("cut"), QStringLiteral("wait"), QStringLiteral("heard"), QStringLiteral("settle"), QStringLiteral("row"),
        QStringLiteral("rest"), QStringLiteral("restart"), QStringLiteral("behind"),
        QStringLiteral("ponder")};
    if (!notAsking.contains(word))
        m_askedWire = m_stepWire;
    // By hand the wire shows each step where it was played.
    if (qEnvironmentVariableIsSet("MORVANE_STAND_WIRE"))
        m_answers.append({sim().elapsedMs(), "== " + token.toLatin1()});
    // What sends the crosshead elsewhere or stops it voids a place typed
    // before; with nothing typed since, the place an earlier void kept stays
    // kept (a target waiting behind a homing's answer goes out with it).
    static const QStringList voidsTyped = {
        QStringLiteral("home"), QStringLiteral("reset"), QStringLiteral("red"),
        QStringLiteral("stop"), QStringLiteral("toolstop"), QStringLiteral("force"),
        QStringLiteral("toolred"), QStringLiteral("disconnect"), QStringLiteral("connect"),
        QStringLiteral("firmware"), QStringLiteral("key"), QStringLiteral("keyheld"),
        QStringLiteral("aheadgo"), QStringLiteral("aheadkept")};
    if ((voidsTyped.contains(word) || (word == "start" && !manualPage())) && m_typedPlace)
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
    if (word == "late" || word == "slow" || word == "overdue") {
        // Late within its reply time, after it, or after every try has run out.
        sim().delayNextNamed(name, word == "late" ? replyMs() / 2
                                 : word == "slow" ? replyMs() * 3 / 2
                                                  : replyMs() * (kEngineTries + 1));
    } else if (word == "lose") {
        sim().loseNextNamed(name);
    } else if (word == "behind") {
        // Refused `value` ms later, out of its turn.
        sim().refuseBehindNextNamed(name, "E2 (Wrong parameter)", TestSupport::scaledMs(value));
    } else if (word == "ponder") {
        // Answered `value` ms later, holding back no other output.
        sim().ponderNextNamed(name, TestSupport::scaledMs(value));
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
    } else if (word == "endkey") {
        sim().endRunFromPanel();
    } else if (word == "cut") {
        if (name.isEmpty()) {
            cutLink();
        } else {
            m_cutOnNext = true;
            m_cutName = name;
        }
    // The user's side.
    } else if (word == "start") {
        checkBarrier();
        // "start0": the clear question, if asked, answered No.
        m_view->boxes.answer = match.captured(3) != QLatin1String("0");
        m_startResumes = !manualPage() && m_view->profileBox()->currentIndex() >= 0
            && stand().resumes(m_view->context().currentApp().get(),
                               m_view->profileBox()->currentIndex());
        const Seen before = seen();
        // A new run over a paused one resets first.
        const QString from = QStringLiteral("Start in ") + phase();
        if (click(m_view->button("startButton"))) {
            liftBarrier();
            m_resetFrom = from;
            m_resetPressedAt = sim().elapsedMs();
            reach(QStringLiteral("n:start"));
            // A stand that answers nothing has the manual page ask for its
            // stream again and again: there is nothing to record yet.
            if (!(m_silent && manualPage()))
                checkPressAnswered(QStringLiteral("Start"), before);
        }
    } else if (word == "stop" || word == "toolstop") {
        // A stop has something to do while the stand may move, a run is
        // under way or the manual page records.
        const bool due = m_linkUp
            && (stopOwed(StopKind::Plain, sim().isMoving())
                || (manualPage() && stand().state() == HLStandController::ManualMode
                    && !m_view->button("startButton")->isEnabled()));
        const Seen before = seen();
        bool clicked = false;
        pressStop([&] {
            clicked = click(word == "stop" ? static_cast<QAbstractButton*>(m_view->button("stopButton"))
                                           : tool(StopAction));
            return clicked;
        }, StopKind::Plain);
        if (clicked && due) {
            reach(QStringLiteral("n:stop"));
            checkPressAnswered(QStringLiteral("Stop"), before);
        }
    } else if (word == "key" || word == "keyheld") {
        pressStopKey(word == "keyheld");
    } else if (word == "force") {
        pressStop([&] {
            stand().forceStop();
            return true;
        }, StopKind::Force);
    } else if (word == "red") {
        // The manual page's red button stops; the program page's resets.
        if (manualPage())
            pressStop([&] { return click(m_view->button("redButton")); }, StopKind::Force);
        else
            pressReset([&] { return click(m_view->button("redButton")); });
    } else if (word == "toolred") {
        pressStop([&] { return click(tool(EmergencyAction)); }, StopKind::Force, manualPage());
    } else if (word == "reset") {
        pressReset([&] { return click(tool(ResetAction)); });
    } else if (word == "profile") {
        if (m_view->profileBox()->isVisible() && m_view->profileBox()->isEnabled()
            && value < m_view->profileBox()->count())
            m_view->profileBox()->setCurrentIndex(value);
    } else if (programWords().contains(word)) {
        checkBarrier();
        const bool leaves = word != "manual" && manualPage();
        // A switch the page refuses asks for nothing.
        if (!m_view->appBox()->isEnabled())
            return true;
        if (word == "manual" && !manualPage())
            askAgain();
        else if (leaves) {
            m_errorsAtLeave = m_errors;
            m_leftManualAt = sim().elapsedMs();
            m_leftManualWall = QDateTime::currentMSecsSinceEpoch();
            m_engineWaitAtLeave = TestSupport::RunQueueWait::threadMs(m_engineThread);
        }
        m_view->appBox()->setCurrentIndex(programWords().indexOf(word));
    } else if (word == "upload") {
        // The configuration page's upload: each a new name, so the page shows which.
        Ryn::Stand::PeakApp peak;
        peak.setId(QStringLiteral("u%1").arg(++m_uploads));
        peak.setDistance(40);
        if (stand().state() == HLStandController::Ready)
            stand().uploadProfile(value % kProfiles, Ryn::Stand::AppModelUnion(peak));
    } else if (word == "target" || word == "speed") {
        checkBarrier();
        const std::optional<double> entered
            = typeAndEnter(word == "target" ? "demandedPosSpinBox" : "demandedSpeedSpinBox", value);
        // A box that refused the typing asks for nothing.
        if (entered) {
            liftBarrier();
            m_lastAsk = word;
            if (word == "speed")
                m_speedAsked = value;
            else
                m_typedPlace = entered;
        }
    } else if (word == "interval") {
        // The sending interval, typed into its box and confirmed.
        QSpinBox* box = m_view->intervalBox();
        if (box->isVisible() && box->isEnabled()) {
            box->setFocus();
            box->selectAll();
            QTest::keyClicks(box, QString::number(value));
            QTest::keyClick(box, Qt::Key_Return);
        }
    } else if (word == "echo") {
        // The keep-alive: an echo asked for at every silence.
        stand().setConnectionCheck(value != 0);
    } else if (word == "home") {
        checkBarrier();
        const int sentBefore = m_sentElsewhere;
        stand().findHomePosition();
        if (m_sentElsewhere != sentBefore)
            liftBarrier();
    } else if (word == "config") {
        // The user goes to the configuration page, while no run takes it
        // away, and back once the stand is at rest.
        if (!m_pages->configTab.tabButton()->isEnabled())
            return true;
        checkBarrier();
        m_view->tab.hide();
        m_pages->configTab.show();
        m_configShown = true;
        settle();
        m_configShown = false;
        m_pages->configTab.hide();
        // The manual page shown again asks for its stream, as when chosen.
        if (manualPage())
            askAgain();
        m_view->tab.show();
    } else if (word == "disconnect") {
        release();
    } else if (word == "aheadgo" || word == "aheadkept") {
        stopAheadThen(word == "aheadgo", value);
    } else if (word == "firmware") {
        uploadFirmware(value);
    } else if (word == "listen") {
        listenFromReady(value > 0 ? value : 40);
    } else if (word == "connect") {
        if (!m_linkUp) {
            askAgain();
            reconnect();
        }
    } else if (word == "wait") {
        QTest::qWait(TestSupport::scaledMs(value));
    } else if (word == "heard") {
        // Until the stand has heard `value` commands of that name (a write
        // and its resends) since the step before began: a step timed by the
        // wire, not by the clock.
        const auto count = [this, &name] {
            int n = 0;
            const auto& lines = sim().receivedLines();
            for (int i = m_previousStepWire; i < lines.size(); ++i)
                n += lines.at(i).data.startsWith(name + '(') ? 1 : 0;
            return n;
        };
        (void)QTest::qWaitFor([&] { return !m_linkUp || count() >= value; },
                              value * kEngineTries * replyMs() + TestSupport::scaledMs(1000));
    } else if (word == "settle") {
        settle();
    } else if (word == "row") {
        // Until the run the page starts has sent its first result line, or
        // ended without one.
        bool began = false;
        (void)QTest::qWaitFor([this, &began] {
            const auto run = stand().runState();
            // A start may return the crosshead first.
            const bool underWay = run == HLStandController::Starting || run == HLStandController::Running
                || run == HLStandController::Resetting;
            began = began || underWay;
            return !m_linkUp || (underWay && sim().sentResults() > 0) || (began && !underWay);
        }, kEngineTries * replyMs() + TestSupport::scaledMs(500));
    } else if (word == "rest") {
        // Until the crosshead stops (a move takes the stand's own time).
        (void)QTest::qWaitFor([this] { return !m_linkUp || !sim().isMoving(); },
                              settleBudgetMs(m_setup.travelMs));
    } else if (!m_manual->play(word, value)) {
        --m_steps;
        m_played.removeLast();
        return false;
    }
    QCoreApplication::processEvents();
    checkBarrier();
    checkRuns();
    return true;
}

bool StandSession::stopOwed(StopKind kind, bool moving) const
{
    if (!m_linkUp)
        return false;
    const HLStandController& c = stand();
    if (kind != StopKind::Plain)
        return c.state() != HLStandController::None
            && c.state() != HLStandController::UploadingFirmware;
    const bool runUnderWay = c.state() == HLStandController::ProfileMode
        && c.runState() != HLStandController::Paused && c.runState() != HLStandController::Idle;
    return moving || c.mayBeMoving() || runUnderWay
        || c.state() == HLStandController::ForceStopping;
}

QPair<qint64, qint64> StandSession::pathWaits() const
{
    return {TestSupport::RunQueueWait::threadMs(m_windowThread),
            TestSupport::RunQueueWait::threadMs(m_engineThread)};
}

qint64 StandSession::starvedSince(const QPair<qint64, qint64>& from, qint64 elapsedMs) const
{
    const QPair<qint64, qint64> now = pathWaits();
    const qint64 longest = std::max(now.first - from.first, now.second - from.second);
    return std::clamp<qint64>(longest, 0, std::max<qint64>(0, elapsedMs));
}

void StandSession::pressStop(const std::function<bool()>& press, StopKind kind, bool offered)
{
    const bool moving = m_linkUp && sim().isMoving();
    // Owed whatever the crosshead does: a force stop, the release, and a
    // stop while the stand may move or a run is under way.
    const bool owed = stopOwed(kind, moving);
    const int from = sim().receivedLines().size();
    const qint64 pressedAt = sim().elapsedMs();
    const qint64 pressedWall = QDateTime::currentMSecsSinceEpoch();
    const QPair<qint64, qint64> waitedAtPress = pathWaits();
    checkBarrier();
    const int earlierStop = m_stopFrom;
    const qint64 earlierWall = m_stopPressedWall;
    m_stopFrom = from;
    m_barrierChecked = from;
    m_stopPressedAt = pressedAt;
    m_stopPressedWall = pressedWall;
    m_stopHandledWall = pressedWall;
    m_engineWaitAtPress = waitedAtPress.second;
    const bool pressed = press();
    m_stopHandledWall = QDateTime::currentMSecsSinceEpoch();
    if (pressed)
        m_stopPresses << pressedAt;
    if (!pressed) {
        m_stopFrom = earlierStop;
        m_stopPressedWall = earlierWall;
        // A stop the user cannot press while the stand may move is a fault
        // of the page's, not a step to skip.
        if (offered && m_linkUp && (moving || stand().mayBeMoving()))
            fail(QStringLiteral("(a) every stop control is usable while the stand may move"),
                 QStringLiteral("the control is hidden or disabled in \"%1\"%2")
                     .arg(stand().stateTextNow(),
                          moving ? QStringLiteral(", the crosshead moving") : QString()));
        return;
    }
    const auto stopAt = [this, from]() -> qint64 {
        const auto& lines = sim().receivedLines();
        for (int i = from; i < lines.size(); ++i)
            if (lines.at(i).data == "Stop()")
                return lines.at(i).atMs;
        return -1;
    };
    // Waits well past the bound: to tell how late a late stop came, and for
    // one that a busy machine held back. One not owed is judged if it comes.
    (void)QTest::qWaitFor([&] { return stopAt() >= 0 || !m_linkUp; },
                          owed ? 10 * stopBoundMs() : stopBoundMs());
    if (!m_linkUp)
        return;
    const qint64 at = stopAt();
    if (at < 0 && !owed)
        return;
    // Pressed as the stand's "OK" to a Stop() came, before the program had
    // it: the stop asked for is the one the stand just confirmed.
    const qint64 confirmedAt = sim().stopConfirmedAt();
    if (at < 0 && !sim().isMoving() && confirmedAt >= 0 && confirmedAt <= pressedAt
        && pressedAt - confirmedAt <= stopBoundMs())
        return;
    // What moved out ahead of the Stop() is told first: the more precise fault.
    checkBarrier();
    if (!m_violation.isEmpty())
        return;
    // A machine too busy to run the program is no fault of the program's:
    // the time the threads on the stop's path waited for a processor does
    // not count.
    const qint64 starvedMs = starvedSince(waitedAtPress, (at < 0 ? sim().elapsedMs() : at) - pressedAt);
    if (at < 0 || at - pressedAt - starvedMs > stopBoundMs())
        fail((m_keyPress ? QStringLiteral("(r) every press of the stop key puts its Stop() on the "
                                          "wire within %1 ms")
                         : QStringLiteral("(a) Stop() on the wire within %1 ms of the stop"))
                 .arg(stopBoundMs()),
             at < 0 ? QStringLiteral("no Stop() within %1 ms (\"%2\"%3)")
                          .arg(10 * stopBoundMs())
                          .arg(stand().stateTextNow(),
                               moving ? QStringLiteral(", the crosshead moving") : QString())
                    : QStringLiteral("Stop() %1 ms after the press, %2 ms of it waiting for a "
                                     "processor")
                          .arg(at - pressedAt)
                          .arg(starvedMs));
    checkBarrier();
}

bool StandSession::aheadStopOnItsWay() const
{
    // A close's or a new search's stop ahead of its question, its question
    // answered No meanwhile, still unanswered: a later release waits for
    // it and does not write its own.
    const auto& lines = sim().receivedLines();
    int lastStop = lines.size() - 1;
    while (lastStop >= 0 && lines.at(lastStop).data != "Stop()")
        --lastStop;
    // Its writes again are its own while no other stop was pressed since.
    // One the stand answered may still wait for its echo before the program
    // takes it as confirmed.
    return lastStop >= 0 && m_aheadStopLine >= 0 && lastStop >= m_aheadStopLine
        && m_stopPresses.size() == m_stopPressesAtAhead
        && (sim().stopConfirmedAt() < lines.at(m_aheadStopLine).atMs
            || m_stopEndedAt < sim().stopConfirmedAt())
        && sim().elapsedMs() - lines.at(lastStop).atMs <= (kEngineTries + 1) * replyMs();
}

void StandSession::stopAheadThen(bool letGo, int waitMs)
{
    if (!m_linkUp)
        return;
    const int from = sim().receivedLines().size();
    // The close as the program makes it: the question (answered after
    // `waitMs`) comes after the stop, and No keeps the link.
    const Ryn::StopAheadClose close({[this] { m_release->stopAhead(); },
                                     [this] { m_release->keepLink(); },
                                     [&] {
                                         QTest::qWait(TestSupport::scaledMs(waitMs));
                                         return letGo;
                                     }});
    bool closes = false;
    const auto ask = [&] {
        closes = close.ask();
        return true;
    };
    // Every close writes its stop at once: a second one while the first's
    // is still on its way too, as a second press of a stop does. Waiting for
    // it here also finds that line before a release looks for it.
    pressStop(ask, StopKind::Release);
    const auto& lines = sim().receivedLines();
    m_aheadStopLine = -1;
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).data == "Stop()") {
            m_aheadStopLine = i;
            break;
        }
    m_stopPressesAtAhead = m_stopPresses.size();
    if (closes)
        release(true);
}

void StandSession::release(bool afterAhead)
{
    if (!m_linkUp)
        return;
    bool released = false;
    const bool moving = sim().isMoving();
    const int boxesFrom = m_view->boxes.requests.size();
    const int wireFrom = sim().receivedLines().size();
    const qint64 releasedAt = sim().elapsedMs();
    const auto letGo = [&] {
        if (!m_release->prepareRelease([&released] { released = true; }))
            released = true;
        return true;
    };
    if (afterAhead || aheadStopOnItsWay())
        letGo();
    else
        pressStop(letGo, StopKind::Release);
    if (!QTest::qWaitFor([&] { return released || !m_linkUp; }, settleBudgetMs(0)))
        fail(QStringLiteral("(d) the release before the link goes ends"),
             QStringLiteral("the release never let the link go"));
    if (!m_linkUp)
        return;
    static const QString untold = QStringLiteral("The stand did not confirm that it stopped.");
    // The link goes; a stand still moving then is the user's to know of.
    // A late "OK" after the release began may be its stop ahead's.
    const bool tookLateOk = lateOkConfirmsSince(releasedAt);
    if (moving && sim().isMoving())
        checkStopTold(boxesFrom, wireFrom, untold, QStringLiteral("the crosshead moves on after the release"));
    else if (stopsUnconfirmed() && sentSince(wireFrom, "Stop()") && !tookLateOk)
        checkStopTold(boxesFrom, wireFrom, untold, QStringLiteral("the release's Stop() was not confirmed"));
    checkStreamEnded(QStringLiteral("the release"));
    cutLink();
}

bool StandSession::lateOkConfirmsSince(qint64 fromMs) const
{
    return fromMs >= 0 && sim().lateAnswerOutAt() >= fromMs && !sim().isMoving();
}

bool StandSession::sentSince(int from, const QByteArray& line) const
{
    return firstSentSince(from, line) >= 0;
}

qint64 StandSession::firstSentSince(int from, const QByteArray& line) const
{
    const auto& lines = sim().receivedLines();
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).data == line)
            return lines.at(i).atMs;
    return -1;
}

bool StandSession::mistakableOk(qint64 answeredAt) const
{
    // A late answer scripted before the "OK" and not yet out: its command's
    // answer is still owed, and the "OK" may be taken for it.
    const qint64 lateOutAt = sim().lateAnswerOutAt();
    if (lateOutAt >= answeredAt && lateOutAt - sim().lateAnswerDelayMs() <= answeredAt)
        return true;
    if (overtookAnUnreadAnswer(answeredAt))
        return true;
    const qint64 withheldAt = sim().answerWithheldAt();
    if (withheldAt < 0)
        return false;
    const auto& lines = sim().receivedLines();
    int withheld = int(lines.size()) - 1;
    while (withheld >= 0 && lines.at(withheld).atMs > withheldAt)
        --withheld;
    if (withheld >= 0 && answeredAt - withheldAt <= owedReachMs(lines.at(withheld).data))
        return true;
    // A command answered only when written again, or given up after it,
    // leaves an answer owed after that write as after any: an "OK" then may
    // be taken for it.
    const qint64 triesMs = qint64(kEngineTries) * replyMs();
    for (int i = withheld + 1; withheld >= 0 && i < lines.size(); ++i) {
        const auto& line = lines.at(i);
        if (line.atMs - withheldAt > triesMs || line.atMs > answeredAt)
            break;
        if (line.data == lines.at(withheld).data)
            return answeredAt - line.atMs <= owedReachMs(line.data);
    }
    return false;
}

bool StandSession::overtookAnUnreadAnswer(qint64 answeredAt) const
{
    // A stop written within a reply time of another command may find that
    // command's answer not yet read (a busy machine reads late) and take it
    // for an owed one: only the echo it then asks for tells the two "OK"s
    // apart, and an echo the stand does not answer at once leaves the stop
    // rightly unconfirmed.
    const auto& lines = sim().receivedLines();
    int stop = int(lines.size()) - 1;
    while (stop >= 0 && (lines.at(stop).atMs > answeredAt || lines.at(stop).data != "Stop()"))
        --stop;
    if (stop <= 0)
        return false;
    const auto& before = lines.at(stop - 1);
    if (before.data == "GetEcho()" || before.data == "Stop()"
        || lines.at(stop).atMs - before.atMs > replyMs())
        return false;
    for (int i = stop + 1; i < lines.size(); ++i) {
        if (lines.at(i).data == "GetEcho()")
            return !sim().echoAnsweredAtOnce(i);
    }
    return false;
}

bool StandSession::stopRefusedInTime(int wireFrom) const
{
    // A silent stand answers no echo: the program cannot tell a refusal as
    // the stop's own. Nor when the echo it asked for was not answered as one.
    if (!m_refusedStop || m_silent)
        return false;
    const auto& lines = sim().receivedLines();
    bool refused = false;
    for (int i = wireFrom; i < lines.size(); ++i) {
        if (lines.at(i).data == "GetEcho()" && !sim().echoAnsweredAtOnce(i))
            return false;
        if (lines.at(i).data == "Stop()")
            for (qint64 out : m_refusalsOut)
                refused = refused || (out >= lines.at(i).atMs && out - lines.at(i).atMs <= replyMs());
    }
    return refused;
}

void StandSession::checkStopTold(int boxesFrom, int wireFrom, const QString& family, const QString& what)
{
    // The stand's answer as its table names it: "E2 (Wrong parameter)".
    static const QRegularExpression answer(QStringLiteral("\\bE\\d+ \\("));
    const auto& requests = m_view->boxes.requests;
    // A refusal held back behind a late answer, or one no echo could
    // confirm as the stop's, reached the program as no answer to name.
    const bool refused = stopRefusedInTime(wireFrom);
    QStringList shown;
    bool told = false;
    for (int i = boxesFrom; i < requests.size(); ++i) {
        const QString text = RecordingMessageBoxHandler::shownText(requests.at(i));
        shown << text;
        told = told || (text.startsWith(family) && (!refused || text.contains(answer)));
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
            checkStreamEnded(QStringLiteral("the firmware transfer"));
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
        }, StopKind::Plain);
        uploading = true;
        if (variant == 1 && dialog) {
            givenUp.start();
            pressStop([this] {
                stand().forceStop();
                return true;
            }, StopKind::Plain);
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
        forgetUnreadRefusals();
        m_cutOnNext = false;
        m_view->bundle.disconnectionListener().onDisconnected();
        return;
    }
    // A link lost during the upload's stop ends the upload as any lost link
    // does (cutLink() judges that): no stop failure is told over it.
    if (!m_linkUp)
        return;
    if (stopsUnconfirmed() && sentSince(wireFrom, "Stop()"))
        checkStopTold(boxesFrom, wireFrom, QStringLiteral("Request to stop stand failed!"),
                      QStringLiteral("the upload's Stop() was not confirmed"));
}

QString StandSession::phase() const
{
    const HLStandController& c = stand();
    QString where;
    switch (c.state()) {
    case HLStandController::Ready:
        where = c.mayHoldPausedRun() ? QStringLiteral("Ready over a paused run") : QStringLiteral("Ready");
        break;
    case HLStandController::ProfileMode:
        switch (c.runState()) {
        case HLStandController::Starting: where = QStringLiteral("a start"); break;
        case HLStandController::Running: where = QStringLiteral("a run"); break;
        case HLStandController::Stopping: where = QStringLiteral("a run's stop"); break;
        case HLStandController::Paused: where = QStringLiteral("a paused run"); break;
        case HLStandController::Resetting: where = QStringLiteral("a reset"); break;
        default: where = QStringLiteral("a program"); break;
        }
        break;
    case HLStandController::ForceStopping: where = QStringLiteral("a force stop"); break;
    case HLStandController::ManualMode: where = QStringLiteral("manual mode"); break;
    default: where = c.stateTextNow(); break;
    }
    return c.mayBeMoving() ? where + QStringLiteral(", may move") : where;
}

void StandSession::reach(const QString& what)
{
    if (!m_reached.contains(what))
        m_reached << what;
}

StandSession::Seen StandSession::seen() const
{
    Seen now;
    now.wire = sim().receivedLines().size();
    now.boxes = m_view->boxes.requests.size();
    now.text = stand().stateTextNow();
    now.states = quint32(stand().state()) | quint32(stand().runState()) << 8
        | quint32(stand().transmissionState()) << 16;
    now.startEnabled = m_view->button("startButton")->isEnabled();
    return now;
}

bool StandSession::changedSince(const Seen& before) const
{
    // The keep-alive's echoes are nobody's answer to a press.
    const auto& lines = sim().receivedLines();
    for (int i = before.wire; i < lines.size(); ++i)
        if (lines.at(i).data != "GetEcho()")
            return true;
    const Seen now = seen();
    return now.boxes != before.boxes || now.text != before.text || now.states != before.states
        || now.startEnabled != before.startEnabled;
}

// (n) An enabled Start, Stop (with something to stop) or Reset, pressed,
// puts a command on the wire, shows a box or changes the page's state. A
// press may wait its turn behind an operation under way: it is judged once
// the page has been at rest for a reply time.
void StandSession::checkPressAnswered(const QString& control, const Seen& before)
{
    if (!m_violation.isEmpty() || !m_linkUp)
        return;
    QElapsedTimer rest;
    QString why;
    (void)QTest::qWaitFor([&] {
        if (!m_linkUp || changedSince(before))
            return true;
        if (!atRest(&why)) {
            rest.invalidate();
            return false;
        }
        if (!rest.isValid())
            rest.start();
        return rest.elapsed() > replyMs();
    }, settleBudgetMs(m_setup.travelMs));
    if (!m_linkUp || !m_violation.isEmpty() || changedSince(before))
        return;
    fail(QStringLiteral("(n) an enabled %1, pressed, sends something, tells something or changes "
                        "the page").arg(control),
         QStringLiteral("pressed in \"%1\" (%2): nothing on the wire, no box, the page unchanged%3%4")
             .arg(before.text, phase(),
                  sim().isStreaming() ? QStringLiteral(", the stand streaming") : QString(),
                  manualPage() ? QString()
                               : QStringLiteral("; the profile box holds %1 (index %2), %3")
                                     .arg(m_view->profileBox()->count())
                                     .arg(m_view->profileBox()->currentIndex())
                                     .arg(m_view->profileBox()->isEnabled()
                                              ? QStringLiteral("enabled")
                                              : QStringLiteral("disabled"))));
}

// (o) A stand let go (the release before the link goes, the firmware
// transfer taking the link) that still streams was asked to end that
// stream: StopSending() for the manual stream, Stop() or StopSending() for
// a run's, written since it began. One the stand refused is the stand's.
void StandSession::checkStreamEnded(const QString& how)
{
    if (!m_linkUp || !sim().isStreaming())
        return;
    reach(QStringLiteral("o:%1 over a stream").arg(how));
    const auto& lines = sim().receivedLines();
    int start = lines.size() - 1;
    while (start >= 0 && !lines.at(start).data.startsWith("StartSending(")
           && !lines.at(start).data.startsWith("StartAndSend("))
        --start;
    const bool run = sim().isRunning() && sim().runNumber() > 0 && start >= 0
        && lines.at(start).data.startsWith("StartAndSend(");
    for (int i = start + 1; i < lines.size(); ++i)
        if (lines.at(i).data == "StopSending()" || (run && lines.at(i).data == "Stop()"))
            return;
    fail(QStringLiteral("(o) a stand let go was asked to end its stream"),
         QStringLiteral("%1 lets the link go while the stand streams its %2 (begun at %3 ms), no %4 "
                        "written since")
             .arg(how, run ? QStringLiteral("run") : QStringLiteral("manual stream"))
             .arg(start >= 0 ? lines.at(start).atMs : 0)
             .arg(run ? QStringLiteral("Stop() or StopSending()") : QStringLiteral("StopSending()")));
}

// (p) A stand left running when the link came (the link lost as it moved):
// the connection's opening stop goes out first. When the crosshead moves on
// after the opening, that stop was not confirmed: one left unanswered
// through its tries is told in a box; one the stand refused is written
// again, told, or at least known to the motion table (the page says the
// stand may be moving, and every stop button sends Stop()).
void StandSession::checkOpening(int wireFrom, int boxesFrom)
{
    if (!m_linkUp || !m_violation.isEmpty() || !sim().isMoving())
        return;
    reach(QStringLiteral("p:moving after the opening"));
    const auto& requests = m_view->boxes.requests;
    QStringList shown;
    for (int i = boxesFrom; i < requests.size(); ++i) {
        const QString text = RecordingMessageBoxHandler::shownText(requests.at(i));
        if (text.contains(QLatin1String("stop"), Qt::CaseInsensitive))
            return;
        shown << text;
    }
    const auto& lines = sim().receivedLines();
    // The stop's answer comes before any later command's, however late: a
    // lost link's late answers may hold it back, its echo then telling it.
    qint64 stopsEnd = sim().elapsedMs();
    for (int i = wireFrom; i < lines.size(); ++i)
        if (lines.at(i).data != "Stop()" && lines.at(i).data != "GetEcho()") {
            stopsEnd = lines.at(i).atMs;
            break;
        }
    qint64 firstStop = -1;
    bool refused = false;
    for (int i = wireFrom; i < lines.size(); ++i) {
        if (lines.at(i).data != "Stop()")
            continue;
        for (qint64 out : qAsConst(m_errorsOut)) {
            if (firstStop >= 0 && out >= firstStop && out <= lines.at(i).atMs)
                return;  // written again after a refusal
            refused = refused || (out >= lines.at(i).atMs && out <= stopsEnd);
        }
        if (firstStop < 0)
            firstStop = lines.at(i).atMs;
    }
    if (refused && stand().mayBeMoving())
        return;
    fail(QStringLiteral("(p) a stand left running whose opening stop was not confirmed is stopped "
                        "again or the user told"),
         QStringLiteral("the crosshead moves at %1 mm after the opening (\"%2\"%3), its Stop() %4, "
                        "neither written again nor told; the boxes: %5")
             .arg(sim().crossheadPosition(), 0, 'f', 2)
             .arg(stand().stateTextNow(),
                  stand().mayBeMoving() ? QStringLiteral(", may move") : QString(),
                  firstStop < 0 ? QStringLiteral("never written")
                                : QStringLiteral("%1 at %2 ms")
                                      .arg(refused ? QStringLiteral("refused") : QStringLiteral("unanswered"))
                                      .arg(firstStop),
                  shown.join(QStringLiteral(" | "))));
}

// (y) The controller's manual start asked for by another caller than the
// manual page (which asks again when a start ends at once): from Ready on a
// program page, it writes its interval, or ends told or over a lost link.
// The stream is then ended again, as leaving the page would.
void StandSession::listenFromReady(int interval)
{
    if (!m_linkUp || manualPage() || m_configShown || stand().state() != HLStandController::Ready)
        return;
    checkBarrier();
    liftBarrier();
    reach(QStringLiteral("y:a manual start asked of the controller"));
    const int wireFrom = sim().receivedLines().size();
    const int errorsFrom = m_errors;
    const QByteArray written = "SetSendingConfig(fptm," + QByteArray::number(interval) + ")";
    const auto began = [&] { return sentSince(wireFrom, written); };
    stand().startManual(quint32(interval));
    (void)QTest::qWaitFor([&] {
        return began() || m_errors != errorsFrom || !m_linkUp
            || stand().state() != HLStandController::ManualMode;
    }, (kEngineTries + 1) * replyMs());
    if (m_linkUp && !began() && m_errors == errorsFrom)
        fail(QStringLiteral("(y) a manual start asked of the controller writes its interval or is told"),
             QStringLiteral("startManual(%1) from Ready: nothing on the wire, nothing told; now \"%2\"")
                 .arg(interval).arg(stand().stateTextNow()));
    stand().stopManual();
}

void StandSession::forgetUnreadRefusals()
{
    for (BehindRefusal& refusal : m_behindJudged)
        refusal.linkUp = false;
}

// (w) A refusal the stand sends out of its turn, after it has answered
// later commands (the stop that overtook its command, confirmed), is told:
// whichever command the program takes it for, the user reads the stand's
// error. One read by a link the session let go or lost meanwhile is not
// judged.
void StandSession::checkRefusalsBehindTold()
{
    // A stop on its way may have taken the refusal before its echo: it waits
    // for the echo its tries' reply times from the echo's write, well past
    // two reply times from a refusal that came late in the first, and tells
    // its failure only as it ends.
    if (stand().state() == HLStandController::ForceStopping
        || stand().runState() == HLStandController::Stopping)
        return;
    const qint64 now = sim().elapsedMs();
    drainLog();
    for (BehindRefusal& refusal : m_behindJudged) {
        if (refusal.judged)
            continue;
        // Timed from when the program read it: a busy machine may keep the
        // engine's thread from the line well after the stand sent it. Never
        // read, it is judged untold once any reader would have had it.
        const auto read = std::find_if(m_refusalsRead.cbegin(), m_refusalsRead.cend(),
                                       [&](qint64 at) { return at >= refusal.outAt - 5; });
        const qint64 readAt = read == m_refusalsRead.cend() ? -1 : *read;
        if (readAt < 0 ? now - refusal.outAt < 10 * replyMs() : now - readAt < 2 * replyMs())
            continue;
        refusal.judged = true;
        if (!refusal.linkUp || !m_violation.isEmpty())
            continue;
        // One behind a stop not confirmed (its echo refused, say) may be
        // taken for that stop's own, out of its turn: its failure is told.
        if (std::any_of(m_stopFailures.cbegin(), m_stopFailures.cend(),
                        [&](qint64 at) { return at >= refusal.writtenAt; }))
            continue;
        // One that came while another command waited for its answer may be
        // taken for that answer: the program cannot tell.
        const auto& lines = sim().receivedLines();
        const qint64 takenBy = qMax(refusal.outAt, readAt) + TestSupport::scaledMs(20);
        if (std::any_of(lines.cbegin(), lines.cend(), [&](const auto& line) {
                return line.atMs >= refusal.outAt - replyMs() && line.atMs <= takenBy;
            }))
            continue;
        reach(QStringLiteral("w:a refusal out of its turn"));
        const auto& requests = m_view->boxes.requests;
        QStringList shown;
        for (int i = refusal.boxesFrom; i < requests.size(); ++i) {
            shown << RecordingMessageBoxHandler::shownText(requests.at(i));
            if (shown.last().contains(QLatin1String("E2 (Wrong parameter)")))
                return;
        }
        fail(QStringLiteral("(w) a refusal the stand sends out of its turn is told"),
             QStringLiteral("\"E2 (Wrong parameter)\" went out at %1 ms, behind the answers to "
                            "later commands, and was read at %2 ms; now \"%3\" (%4); the boxes "
                            "since: %5")
                 .arg(refusal.outAt)
                 .arg(readAt < 0 ? QStringLiteral("no") : QString::number(readAt))
                 .arg(stand().stateTextNow(), phase(), shown.join(QStringLiteral(" | "))));
        return;
    }
}

// (q) At rest after a reset the stand refused or left unanswered, from any
// phase: the page and its tables agree with the stand. A paused run the
// stand still holds is one the program knows it may hold (else a start would
// begin a new run over it); a crosshead that moves is one the motion table
// says may move, or a run's, and "Ready" is not shown over it; a run still
// under way keeps Start disabled.
void StandSession::checkAfterFailedReset()
{
    if (!std::exchange(m_resetFailed, false) || !m_linkUp || !m_violation.isEmpty())
        return;
    const HLStandController& c = stand();
    // A run under way counts as settled: a run's end the stand sent since
    // the press may still be unread.
    const bool runEndSince = m_resetPressedAt >= 0 && m_runEndOutAt >= m_resetPressedAt;
    if (runEndSince)
        (void)QTest::qWaitFor([&] { return !c.mayBeMoving() || !m_linkUp; },
                              TestSupport::scaledMs(300));
    if (!m_linkUp || !m_violation.isEmpty())
        return;
    const bool runUnderWay = c.state() == HLStandController::ProfileMode
        && (c.runState() == HLStandController::Starting || c.runState() == HLStandController::Running
            || c.runState() == HLStandController::Stopping);
    const QString after = QStringLiteral("a reset pressed from %1 failed; now \"%2\" (%3)")
                              .arg(m_resetFrom, c.stateTextNow(), phase());
    // A run the page holds under way covers a paused one: Start stays
    // disabled, and the next stop pauses it (a force stop the stand took
    // unanswered leaves the run as it was).
    if (sim().isPaused() && !c.mayHoldPausedRun() && c.runState() != HLStandController::Paused
        && !runUnderWay)
        fail(QStringLiteral("(q) after a failed reset the page knows the paused run the stand holds"),
             QStringLiteral("%1; the stand holds run %2 paused at line %3").arg(after)
                 .arg(sim().runNumber()).arg(sim().pausedAt()));
    else if (sim().isMoving() && !c.mayBeMoving() && !runUnderWay)
        fail(QStringLiteral("(q) after a failed reset the motion table knows the crosshead may move"),
             QStringLiteral("%1; the crosshead moves at %2 mm").arg(after)
                 .arg(sim().crossheadPosition(), 0, 'f', 2));
    else if (sim().isRunning() && !runUnderWay && c.state() != HLStandController::ManualMode
             && !c.mayBeMoving())
        fail(QStringLiteral("(q) after a failed reset the run table knows the run the stand runs"),
             QStringLiteral("%1; the stand runs run %2").arg(after).arg(sim().runNumber()));
    else if (c.state() == HLStandController::Ready && c.mayBeMoving()
             && c.stateTextNow() == HLStandController::tr("Ready"))
        fail(QStringLiteral("(q) after a failed reset \"Ready\" is not shown while the crosshead may move"),
             after);
    // A run's end the stand told after the reset was pressed, with nothing
    // that moves written since the press (a Reset() written, even unanswered,
    // may have ended the run and started the return), shows the crosshead at
    // rest.
    else if (c.mayBeMoving() && !sim().isMoving() && runEndSince
             && m_moveWrittenAt < m_resetPressedAt && !sentElsewhereBeforePress())
        fail(QStringLiteral("(q) after a failed reset over a run's end the crosshead is known at rest"),
             QStringLiteral("%1; the stand ended its run at %2 ms and was sent nowhere since")
                 .arg(after).arg(m_runEndOutAt));
    else if (runUnderWay && !manualPage() && m_view->button("startButton")->isEnabled())
        fail(QStringLiteral("(q) after a failed reset the run under way keeps Start disabled"), after);
}

// The program page's red button or the tool row's Reset.
void StandSession::pressReset(const std::function<bool()>& press)
{
    checkBarrier();
    const Seen before = seen();
    const QString from = phase();
    const bool resettingBefore = stand().runState() == HLStandController::Resetting;
    if (!press())
        return;
    liftBarrier();
    m_resetFrom = from;
    m_resetPressedAt = sim().elapsedMs();
    // (z) judges it only when the controller took it: a press during a
    // start or another reset, in manual mode or over a stream being ended
    // is (n)'s to judge.
    if (!resettingBefore && stand().runState() == HLStandController::Resetting)
        m_resetPress = {int(sim().receivedLines().size()), m_errors, m_connections,
                        m_resetPressedAt, m_resetFrom};
    reach(QStringLiteral("n:reset"));
    checkPressAnswered(QStringLiteral("Reset"), before);
}

// (z) A reset the page took, with no stop pressed since and the link kept,
// writes its Reset() or tells why not: one that ends in silence leaves the
// crosshead where the user asked it away from (a stop before the link's
// release ended a reset asked behind it, before its Reset() went out).
void StandSession::checkResetCarriedOut()
{
    const ResetPress press = std::exchange(m_resetPress, ResetPress{});
    if (press.lineFrom < 0 || !m_linkUp || !m_violation.isEmpty()
        || press.connection != m_connections || press.errors != m_errors
        || m_stopPressedAt >= press.atMs)
        return;
    const auto& lines = sim().receivedLines();
    for (int i = press.lineFrom; i < lines.size(); ++i)
        if (lines.at(i).data.startsWith("Reset("))
            return;
    fail(QStringLiteral("(z) a reset pressed writes its Reset() or tells why not"),
         QStringLiteral("pressed from %1 at %2 ms; now \"%3\" (%4), no Reset() written, nothing told")
             .arg(press.from).arg(press.atMs).arg(stand().stateTextNow(), phase()));
}

// Homing or a reset's return written before the press, with no stop
// confirmed and no run shown running since: a run's end (of a start perhaps
// begun) does not tell the program that motion has ended. A stop written
// before the Reset() but confirmed after it ends no return: the page's
// "may move" then begins again after that confirmation.
bool StandSession::sentElsewhereBeforePress() const
{
    return m_elsewhereWrittenAt >= 0 && m_elsewhereWrittenAt < m_resetPressedAt
        && (m_elsewhereWrittenAt > m_stopEndedAt || m_mayMoveSince >= m_elsewhereWrittenAt)
        && m_elsewhereWrittenAt > m_runShownAt;
}

void StandSession::noteMayMove()
{
    if (!m_linkUp || !stand().mayBeMoving())
        m_mayMoveSince = -1;
    else if (m_mayMoveSince < 0)
        m_mayMoveSince = sim().elapsedMs();
}

// (r) The stop key, pressed in the window, through the application's key
// filter: each press a force stop, its Stop() on the wire as the buttons'
// (judged by (a)'s bound); a held key's repeats are that press, no Stop() of
// their own.
void StandSession::pressStopKey(bool held)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = &m_view->tab;
    const auto send = [&](QEvent::Type type, bool flagged) {
        QKeyEvent event(type, Ryn::StopKeyFilter::kKey, Qt::NoModifier, QString(), flagged);
        event.setTimestamp(m_keyClock);
        QCoreApplication::sendEvent(target, &event);
    };
    if (m_linkUp && m_stopFailed && m_stopEndedAt >= 0
        && sim().elapsedMs() - m_stopEndedAt <= TestSupport::scaledMs(400))
        reach(QStringLiteral("r:the key again after a failed stop"));
    const int from = sim().receivedLines().size();
    m_keyPress = true;
    pressStop([&] {
        m_keyClock = std::max<ulong>(m_keyClock + 1, ulong(m_clock.elapsed()) + 1);
        send(QEvent::KeyPress, false);
        // The keyboard repeats a held key: flagged, or (as the X server
        // does) a release and a press of the same instant.
        for (int i = 0; held && i < 3; ++i) {
            QTest::qWait(30);
            m_keyClock += 30;
            send(QEvent::KeyRelease, i % 2 == 0);
            send(QEvent::KeyPress, i % 2 == 0);
        }
        m_keyClock += 30;
        send(QEvent::KeyRelease, false);
        return true;
    }, StopKind::Force);
    m_keyPress = false;
    if (!held || !m_linkUp || !m_violation.isEmpty())
        return;
    // Once the stand answered one of the press's Stop()s "OK" at once, the
    // stop is done: a Stop() after it within the hold is a repeat's.
    (void)QTest::qWaitFor([this] { return stand().state() != HLStandController::ForceStopping; },
                          (kEngineTries + 1) * replyMs());
    const auto& lines = sim().receivedLines();
    QList<qint64> stops;
    QList<int> stopLines;
    for (int i = from; i < lines.size(); ++i)
        if (lines.at(i).data == "Stop()") {
            stops << lines.at(i).atMs;
            stopLines << i;
        }
    int confirmed = 0;
    while (confirmed < stops.size() && !sim().stopAnsweredAtOnce(stopLines.at(confirmed)))
        ++confirmed;
    if (confirmed + 1 >= stops.size())
        return;
    // An answer kept back before the press, or from one of its own writes
    // before the one answered at once (lost, say), may still come: the
    // program cannot tell that "OK" from the one owed, and rightly settles
    // the stop with its echo and one more write.
    const auto& answers = sim().irregularAnswers();
    const qint64 first = stops.first();
    const qint64 withheld = sim().answerWithheldAt();
    const bool owed = std::any_of(answers.cbegin(), answers.cend(), [first](const auto& answer) {
        return answer.atMs < first && first - answer.atMs <= owedReachMs(answer.line);
    }) || (withheld >= first && withheld < stops.at(confirmed));
    if (!owed)
        fail(QStringLiteral("(r) a held stop key is one press: no Stop() after its stop is confirmed"),
             QStringLiteral("%1 Stop()s after one held press, the one at %2 ms answered \"OK\" at "
                            "once, the next at %3 ms")
                 .arg(stops.size())
                 .arg(stops.at(confirmed))
                 .arg(stops.at(confirmed + 1)));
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
    // (c) From the wire: a start of a new run over a paused run the stand
    // holds goes on with that run; it may only follow a confirmed Reset().
    static const QList<QByteArray> moves = {"Reset(", "FindHomePos(", "StartAndSend(", "SetPosition("};
    for (const QByteArray& move : moves)
        if (line.startsWith(move))
            m_moveWrittenAt = sim().elapsedMs();
    if (line.startsWith("Reset(") || line.startsWith("FindHomePos("))
        m_elsewhereWrittenAt = sim().elapsedMs();
    // (v) Homing or a target that moves the crosshead goes out only while
    // the program holds that it may move: whatever was confirmed before it
    // (a stop it waited behind) halted nothing of it. Judged at the write,
    // whatever the page and however short the drive; a speed given at the
    // place reached moves nothing.
    if ((line.startsWith("FindHomePos(") || line.startsWith("SetPosition(")) && m_linkUp
        && m_violation.isEmpty() && !stand().mayBeMoving()
        && std::abs(placeOf(line) - sim().crossheadPosition()) > 0.05)
        fail(QStringLiteral("(v) \"Stand may be moving\" in every mode while the crosshead may move"),
             QStringLiteral("%1 written while the program holds the crosshead at rest (\"%2\")")
                 .arg(QString::fromLatin1(line), stand().stateTextNow()));
    if (line.startsWith("StartAndSend(") && sim().isPaused() && !m_startResumes)
        fail(QStringLiteral("(c) a new run is started only after a Reset() the stand confirmed"),
             QStringLiteral("StartAndSend() while the stand holds its run %1 paused at line %2")
                 .arg(sim().runNumber()).arg(sim().pausedAt()));
    const QByteArray movingFor = sim().movingFor();
    const auto theSpeedsOwn = [this, &line] {
        const QRegularExpressionMatch match = setPositionOf(line);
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
    forgetUnreadRefusals();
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
    const int wireFrom = sim().receivedLines().size();
    const int boxesFrom = m_view->boxes.requests.size();
    m_linkUp = m_view->connect();
    ++m_connections;
    if (!m_linkUp)
        fail(QStringLiteral("(d) a connection ends ready"), QStringLiteral("no ready() after the link came"));
    checkOpening(wireFrom, boxesFrom);
}

void StandSession::askAgain()
{
    checkBarrier();
    liftBarrier();
}

void StandSession::drainLog()
{
    auto& log = m_view->stand.log;
    while (log.hasData()) {
        const Common::Communication::LogRecord record = log.takeFirst();
        const qint64 at = QDateTime(record.date, record.time).toMSecsSinceEpoch();
        if (record.incoming) {
            // A read may end within a line: the rest comes with the next.
            m_readTail += record.data;
            const int end = m_readTail.lastIndexOf('\n');
            if (end < 0)
                continue;
            for (const QByteArray& line : m_readTail.left(end).split('\n'))
                if (line.trimmed() == kRefusal)
                    m_refusalsRead.append(at - m_clockOffset);
            m_readTail.remove(0, end + 1);
            continue;
        }
        for (const QByteArray& line : record.data.split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                m_writes.append({at, trimmed});
        }
    }
}

qint64 StandSession::writtenAt(int index)
{
    drainLog();
    const auto& lines = sim().receivedLines();
    if (index < 0 || index >= lines.size())
        return -1;
    // The last write of that line before the stand heard it.
    const qint64 heard = lines.at(index).atMs + m_clockOffset + 1;
    for (int i = m_writes.size() - 1; i >= 0; --i)
        if (m_writes.at(i).first <= heard && m_writes.at(i).second == lines.at(index).data)
            return m_writes.at(i).first;
    return -1;
}

bool StandSession::onItsWayAt(int index, qint64 wall)
{
    const qint64 written = writtenAt(index);
    if (written < 0)
        return false;
    if (written <= wall)
        return true;
    // The same command written again after a silence: its first write was
    // before, within the command's tries.
    const QByteArray& line = sim().receivedLines().at(index).data;
    for (const auto& write : qAsConst(m_writes))
        if (write.second == line && write.first <= wall
            && written - write.first <= kEngineTries * replyMs())
            return true;
    return false;
}

// (b) Nothing that moves goes out after a stop's press, ahead of its Stop()
// as after it, until the user asks again.
void StandSession::checkBarrier()
{
    if (m_stopFrom < 0)
        return;
    const auto& lines = sim().receivedLines();
    int stopIndex = m_stopFrom;
    while (stopIndex < lines.size() && lines.at(stopIndex).data != "Stop()")
        ++stopIndex;
    // Each line is judged once, on the page shown when it came.
    int i = qMax(m_stopFrom, m_barrierChecked);
    for (; i < lines.size(); ++i) {
        if (i == stopIndex || !moves(lines.at(i).data))
            continue;
        // Ahead of the Stop(), a line the program wrote before the press was
        // on its way already, and so was one the engine's thread wrote while
        // the window's thread still handled the press, before the stop could
        // reach the engine.
        if (i < stopIndex) {
            // The engine's thread logs a write after it: a wait for a
            // processor in between is not the program's.
            const qint64 held = std::max<qint64>(
                0, TestSupport::RunQueueWait::threadMs(m_engineThread) - m_engineWaitAtPress);
            if (onItsWayAt(i, std::max(m_stopPressedWall + 1 + held, m_stopHandledWall)))
                continue;
        }
        // The manual page asks for the stream for as long as it is shown; a
        // stop halts the crosshead, not the stream. One the page sent before
        // it was left was on its way, though the engine's thread, waiting for
        // a processor meanwhile, wrote it after.
        if (lines.at(i).data == "StartSending()") {
            const qint64 held = std::max<qint64>(
                0, TestSupport::RunQueueWait::threadMs(m_engineThread) - m_engineWaitAtLeave);
            if (manualPage() || onItsWayAt(i, m_leftManualWall + 1 + held))
                continue;
        }
        fail(QStringLiteral("(b) nothing that moves after a stop's press until the user asks again"),
             QStringLiteral("%1 %2 the stop's Stop(), written %3 ms after the press")
                 .arg(QString::fromLatin1(lines.at(i).data),
                      i < stopIndex ? QStringLiteral("ahead of") : QStringLiteral("after"))
                 .arg(writtenAt(i) - m_stopPressedWall));
        return;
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

void StandSession::followStop()
{
    const HLStandController& c = stand();
    const bool underWay = c.state() == HLStandController::ForceStopping
        || c.runState() == HLStandController::Stopping;
    if (underWay == std::exchange(m_stopUnderWay, underWay))
        return;
    if (underWay)
        m_stopFailed = false;
    else if (!m_stopFailed && c.state() != HLStandController::None)
        checkStopConfirmed();
}

// (m) A stop the page takes as confirmed (it leaves "Force stopping" or the
// run's stopping with no failure told) was carried out by the stand: the
// "OK" it took was that Stop()'s, not a late answer still owed to an earlier
// command. A crosshead that reached its target meanwhile confirms no stop.
// An answer that went out behind a late one, or one later than any command
// waits, is no one's the program can name; it is not judged.
void StandSession::checkStopConfirmed()
{
    if (!m_linkUp || !m_violation.isEmpty() || m_stopFrom < 0)
        return;
    const HLStandController& c = stand();
    // The Stop() is what the stand was asked last: nothing but echoes after it.
    const auto& lines = sim().receivedLines();
    int last = lines.size() - 1;
    while (last >= m_stopFrom && lines.at(last).data == "GetEcho()")
        --last;
    if (last < m_stopFrom || lines.at(last).data != "Stop()")
        return;
    // Carried out since the crosshead was last sent anywhere, by this stop or an earlier one.
    int sent = last;
    while (sent >= 0 && !moves(lines.at(sent).data))
        --sent;
    if (sim().stopCarriedOutAt() >= (sent < 0 ? 0 : lines.at(sent).atMs))
        return;
    const qint64 now = sim().elapsedMs();
    const qint64 reach = (kEngineTries + 1) * replyMs();
    const auto recent = [now, reach](qint64 at) { return at >= 0 && now - at <= reach; };
    if (recent(sim().answerOutOfTurnAt()) || recent(m_runEndOutAt)
        || (sim().lateAnswerDelayMs() > 2 * replyMs() && recent(sim().lateAnswerOutAt())))
        return;
    fail(QStringLiteral("(m) a stop taken as confirmed was carried out by the stand"),
         QStringLiteral("the page took the stop as confirmed at %1 ms; the stand carried out no "
                        "Stop() since %2 ms (\"%3\"%4)")
             .arg(now)
             .arg(sent < 0 ? 0 : lines.at(sent).atMs)
             .arg(c.stateTextNow(),
                  sim().isMoving() ? QStringLiteral(", the crosshead moving") : QString()));
}

bool StandSession::answerMayBeOwedAt(qint64 atMs) const
{
    const auto& answers = sim().irregularAnswers();
    const auto& lines = sim().receivedLines();
    const auto unanswered = [&answers](const auto& line) {
        return std::any_of(answers.cbegin(), answers.cend(), [&line](const auto& answer) {
            return answer.line == line.data && answer.atMs >= line.atMs
                && answer.atMs - line.atMs <= 2;
        });
    };
    // A stop keeps the answers owed when it is written; one whose echo goes
    // unanswered waits out its tries for it and then owes them, and its own,
    // for as long again.
    const auto keptPastEcho = [&](const auto& answer) {
        const qint64 reach = answer.atMs + owedReachMs(answer.line);
        for (int i = 0; i < lines.size(); ++i) {
            const qint64 stopAt = lines.at(i).atMs;
            if (lines.at(i).data != "Stop()" || stopAt < answer.atMs || stopAt > reach
                || atMs - stopAt > 2 * kEngineTries * replyMs())
                continue;
            for (int j = i + 1; j < lines.size() && lines.at(j).data != "Stop()"; ++j)
                if (lines.at(j).data == "GetEcho()" && unanswered(lines.at(j)))
                    return true;
        }
        return false;
    };
    // An echo's own answer is no status line: owed, it never stands for a
    // stop's "OK".
    return std::any_of(answers.cbegin(), answers.cend(), [&](const auto& answer) {
        return (answer.line != "GetEcho()" && atMs - answer.atMs <= owedReachMs(answer.line))
            || keptPastEcho(answer);
    });
}

// (l) A stop the stand answered at once, and whose echo it answered at once
// when one followed, is settled within one echo's round trip: the page knows
// the crosshead at rest (or the stop failed) well within a reply time of the
// stand's "OK", so that a stop that waits out its reply time shows.
void StandSession::checkStopSettled()
{
    if (!m_linkUp || !m_violation.isEmpty() || m_stopFrom < 0
        || stand().state() == HLStandController::None)
        return;
    const qint64 answeredAt = sim().stopAnsweredAtOnceAt();
    if (answeredAt < m_stopPressedAt)
        return;
    // An answer the stand gave otherwise may still be owed, until its
    // command's tries have had their reply times and as long again, and the
    // stop may rightly wait for it.
    if (answerMayBeOwedAt(answeredAt))
        return;
    if (answeredAt != m_stopAnswerSeen) {
        m_stopAnswerSeen = answeredAt;
        m_waitsAtStopAnswer = pathWaits();
    }
    // Nor is it written again behind its echo: the stop is the one it asked for.
    const auto& lines = sim().receivedLines();
    int last = lines.size() - 1;
    while (last >= m_stopFrom && lines.at(last).data != "Stop()")
        --last;
    int before = last - 1;
    while (before >= m_stopFrom && lines.at(before).data == "GetEcho()")
        --before;
    if (before >= m_stopFrom && before < last - 1 && lines.at(before).data == "Stop()"
        && sim().stopAnsweredAtOnce(before)
        && sim().echoAnsweredAtOnceAt() >= lines.at(last - 1).atMs
        && !answerMayBeOwedAt(lines.at(before).atMs)) {
        fail(QStringLiteral("(l) a stop the stand answered at once is settled within %1 ms")
                 .arg(stopBoundMs()),
             QStringLiteral("the stand answered Stop() \"OK\" at %1 ms, and its echo, yet it was "
                            "written again at %2 ms")
                 .arg(lines.at(before).atMs)
                 .arg(lines.at(last).atMs));
        return;
    }
    if (m_stopEndedAt >= answeredAt)
        return;
    const qint64 elapsed = sim().elapsedMs() - answeredAt;
    if (elapsed <= stopBoundMs())
        return;
    // The queue sends nothing else while the stop waits: a command after its
    // Stop() other than an echo shows it settled. Judged only when every echo
    // written after the answer was answered at once.
    bool echoAnswered = true;
    bool echoSeen = false;
    for (int i = lines.size() - 1; i > last; --i) {
        if (lines.at(i).data != "GetEcho()")
            return;
        if (!echoSeen)
            echoAnswered = sim().echoAnsweredAtOnceAt() >= lines.at(i).atMs;
        echoSeen = true;
    }
    if (!echoAnswered)
        return;
    const qint64 starvedMs = starvedSince(m_waitsAtStopAnswer, elapsed);
    if (elapsed - starvedMs > stopBoundMs())
        fail(QStringLiteral("(l) a stop the stand answered at once is settled within %1 ms")
                 .arg(stopBoundMs()),
             QStringLiteral("the stand answered Stop() \"OK\" at %1 ms, not settled %2 ms later "
                            "(%3 ms of it waiting for a processor) in \"%4\"")
                 .arg(answeredAt)
                 .arg(elapsed)
                 .arg(starvedMs)
                 .arg(stand().stateTextNow()));
}

// (d) An operation under way ends within its own budget: it waits for one
// command at a time, each written again at every reply time it goes
// unanswered, so the wire is never silent for longer than a command's
// tries, one more reply time and the travel it may wait for; nor does one
// command, written again and again (a stop's echoes between its writes),
// hold the page busy for longer than that since it was first written for
// the user's last step, or since a late answer the stand held its own
// behind went out.
void StandSession::checkOperationGoesOn()
{
    QString why;
    if (!m_linkUp || !m_violation.isEmpty() || atRest(&why)) {
        m_busySince = -1;
        m_busyBegan = -1;
        m_commandSince = -1;
        return;
    }
    const auto& lines = sim().receivedLines();
    const qint64 now = sim().elapsedMs();
    if (m_busyBegan < 0)
        m_busyBegan = now;
    if (operationUnderWay())
        checkCommandEnds(why, now);
    else
        m_commandSince = -1;
    if (!m_violation.isEmpty())
        return;
    if (m_busySince < 0 || m_busyLines != lines.size()) {
        m_busySince = now;
        m_busyLines = lines.size();
        m_waitsAtBusy = pathWaits();
        return;
    }
    const qint64 silent = now - m_busySince;
    const qint64 budget = (kEngineTries + 1) * replyMs() + m_setup.travelMs + TestSupport::scaledMs(1000);
    if (silent - starvedSince(m_waitsAtBusy, silent) > budget)
        fail(QStringLiteral("(d) every operation ends within its budget"),
             QStringLiteral("nothing written for %1 ms (budget %2 ms): %3").arg(silent).arg(budget).arg(why));
}

bool StandSession::operationUnderWay() const
{
    const HLStandController& c = stand();
    if (waitsForStand(c.state()) || waitsForStand(c.runState()))
        return true;
    // A stand that answers nothing has the manual page try again and again.
    if (m_silent && manualPage())
        return false;
    return c.transmissionState() == HLStandController::StartingTransmission
        || c.transmissionState() == HLStandController::StoppingTransmission;
}

void StandSession::checkCommandEnds(const QString& why, qint64 now)
{
    const auto& lines = sim().receivedLines();
    // The command the page waits for: the last written but echoes, and its
    // first write in a row of its own writes and echoes since the user asked.
    // Stops queue behind one another, each press with its own tries: their
    // row goes back over the presses, and each press adds its tries.
    int last = lines.size() - 1;
    while (last >= m_askedWire && lines.at(last).data == "GetEcho()")
        --last;
    if (last < m_askedWire)
        return;
    const bool stop = lines.at(last).data == "Stop()";
    int first = last;
    for (int i = last - 1; i >= (stop ? 0 : m_askedWire); --i) {
        if (lines.at(i).data == lines.at(last).data)
            first = i;
        else if (lines.at(i).data != "GetEcho()")
            break;
    }
    int stops = 1;
    if (stop)
        for (qint64 press : qAsConst(m_stopPresses))
            stops += press > lines.at(first).atMs ? 1 : 0;
    if (m_commandSince < 0 || m_commandFirst != first) {
        // Judged from the page's busy spell on, whichever began later.
        m_commandFirst = first;
        m_commandSince = std::max(lines.at(first).atMs, m_busyBegan);
        m_waitsAtCommand = pathWaits();
        return;
    }
    const QByteArray& command = lines.at(last).data;
    const bool travels = moves(command) || command == "Stop()";
    const qint64 budget = stops * (kEngineTries + 1) * replyMs() + (travels ? m_setup.travelMs : 0)
        + TestSupport::scaledMs(300);
    // A stand holding its answers behind a late one (a command's before this
    // one's) lets no try of it end before that answer goes out.
    const qint64 lateOutAt = sim().lateAnswerOutAt();
    const qint64 busy = now - (lateOutAt > m_commandSince && lateOutAt <= now ? lateOutAt : m_commandSince);
    if (busy - starvedSince(m_waitsAtCommand, busy) > budget)
        fail(QStringLiteral("(d) every operation ends within its own reply budget"),
             QStringLiteral("%1 first written at %2 ms, the page still busy %3 ms later (budget %4 "
                            "ms): %5")
                 .arg(QString::fromLatin1(command))
                 .arg(lines.at(first).atMs)
                 .arg(busy)
                 .arg(budget)
                 .arg(why));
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
    if (waitsForStand(c.state()))
        return no(QStringLiteral("state \"%1\"").arg(c.stateTextNow()));
    if (waitsForStand(c.runState()))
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
    // The configuration page shown in Ready offers the stand's profiles; the
    // stand view behind it is judged when it is shown again.
    if (m_configShown) {
        const QComboBox* box = m_pages->config.configWidget()->profileBox();
        if (c.state() == HLStandController::Ready && box->count() > 0 && !box->isEnabled())
            return no(QStringLiteral("the configuration page's profile box disabled in \"%1\"")
                          .arg(c.stateTextNow()));
        return true;
    }
    // A program's page never leaves its profile list empty and locked: the
    // user could neither choose a profile nor learn why Start waits.
    if (!manualPage()
        && (c.state() == HLStandController::Ready || c.state() == HLStandController::ManualMode)
        && m_view->profileBox()->count() == 0 && !m_view->profileBox()->isEnabled())
        return no(QStringLiteral("the profile box empty and locked in \"%1\"").arg(c.stateTextNow()));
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
    // At rest every control the user needs is usable: the stop buttons and
    // the tool row (start, stops, settings, report, save, load, clear), and
    // on the manual page its boxes while it listens.
    const auto usable = [](QWidget* control) { return control->isVisible() && control->isEnabled(); };
    const auto& tools = m_view->tab.iconActions();
    QList<QAbstractButton*> needed{m_view->button("stopButton"), tools.at(StopAction)->button()};
    if (c.state() == HLStandController::Ready || c.state() == HLStandController::ManualMode) {
        // The whole tool row but the stop the other page offers: the
        // emergency stop on the manual page, the reset on a program's.
        for (int action = 0; action < tools.size(); ++action)
            if (action != (manualPage() ? ResetAction : EmergencyAction)
                && (action != StartAction || c.state() == HLStandController::Ready))
                needed << tools.at(action)->button();
        if (manualPage())
            needed << m_view->button("redButton");
    }
    for (QAbstractButton* control : qAsConst(needed))
        if (!usable(control))
            return no(QStringLiteral("%1 unusable in \"%2\"")
                          .arg(control->objectName().isEmpty() ? control->toolTip()
                                                               : control->objectName(),
                               c.stateTextNow()));
    if (manualPage() && c.state() == HLStandController::ManualMode
        && c.transmissionState() == HLStandController::Listening)
        for (const char* box : {"demandedPosSpinBox", "demandedSpeedSpinBox"}) {
            auto* spin = m_view->tab.findChild<QDoubleSpinBox*>(box);
            if (!spin || !usable(spin))
                return no(QStringLiteral("%1 unusable in \"%2\"").arg(QLatin1String(box), c.stateTextNow()));
        }
    // With no run under way, paused or not, the Search and configuration
    // pages are in reach, and in Ready everything on the configuration page.
    if (c.runState() == HLStandController::Idle) {
        const QString out = m_pages->outOfReach(c.state() == HLStandController::Ready);
        if (!out.isEmpty())
            return no(QStringLiteral("%1 unusable in \"%2\"").arg(out, c.stateTextNow()));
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
    checkAfterFailedReset();
    checkResetCarriedOut();
    // A refusal out of its turn that went out is judged once the program
    // has had the time to tell it.
    (void)QTest::qWaitFor([this] {
        checkRefusalsBehindTold();
        return std::all_of(m_behindJudged.cbegin(), m_behindJudged.cend(),
                           [](const BehindRefusal& r) { return r.judged || !r.linkUp; })
            || !m_violation.isEmpty();
    }, 11 * replyMs());
}

// (g) The profile the page shows is the one the stand holds, every field
// of it and of its steps, whatever the program; one the program does not
// know (an upload cut short) is read before it is shown.
void StandSession::checkProfileShown()
{
    // A page out of sight shows nothing; it looks again when shown.
    if (!m_linkUp || m_configShown || manualPage() || stand().state() != HLStandController::Ready
        || !m_view->profileBox()->isEnabled())
        return;
    const App app = m_view->context().currentApp().get();
    const int index = m_view->profileBox()->currentIndex();
    if (index < 0 || index >= kProfiles || !Ryn::Stand::isProfileApp(app))
        return;
    // One in doubt is read before it is shown, unless the read failed and
    // the user was told.
    if (!stand().profileExists(app, index)) {
        if (m_errors != m_errorsWhenKnown)
            return;
        fail(QStringLiteral("(g) the profile the page shows is the one the stand holds"),
             QStringLiteral("profile %1 shown at rest, not read since it was last in doubt")
                 .arg(index + 1));
        return;
    }
    m_errorsWhenKnown = m_errors;
    const char letter = programLetter(app);
    Ryn::Communication::Stand::ProfileWriter shown(true);
    shown.write(m_view->context().profilePanel()->widget(app)->appModel());
    const auto differs = [](const QList<QByteArray>& page, const QByteArray& held) {
        const QList<QByteArray> fields = held.split(',');
        if (fields.size() != page.size())
            return true;
        for (int i = 0; i < fields.size(); ++i) {
            bool pageNumber = false;
            bool heldNumber = false;
            const double a = page.at(i).toDouble(&pageNumber);
            const double b = fields.at(i).toDouble(&heldNumber);
            if (pageNumber && heldNumber ? std::abs(a - b) > 1e-6 : page.at(i) != fields.at(i))
                return true;
        }
        return false;
    };
    const QByteArray held = sim().profile(letter, index + 1);
    if (differs(shown.profileParameters(), held)) {
        fail(QStringLiteral("(g) the profile the page shows is the one the stand holds"),
             QStringLiteral("profile %1 of %2: the page shows \"%3\", the stand holds \"%4\"")
                 .arg(index + 1).arg(QChar::fromLatin1(letter))
                 .arg(QString::fromLatin1(shown.profileParameters().join(',')),
                      QString::fromLatin1(held)));
        return;
    }
    for (int step = 0; step < shown.stepParameters().size(); ++step) {
        const QByteArray heldStep = sim().step(letter, index + 1, step + 1);
        if (differs(shown.stepParameters().at(step), heldStep))
            fail(QStringLiteral("(g) the profile the page shows is the one the stand holds"),
                 QStringLiteral("step %1 of profile %2 of %3: the page shows \"%4\", the stand "
                                "holds \"%5\"")
                     .arg(step + 1).arg(index + 1).arg(QChar::fromLatin1(letter))
                     .arg(QString::fromLatin1(shown.stepParameters().at(step).join(',')),
                          QString::fromLatin1(heldStep)));
    }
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
