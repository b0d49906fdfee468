#include "tests/app/measurement/stand/composition/ManualSessionSteps.h"

#include "tests/app/measurement/stand/composition/StandSession.h"
#include "tests/app/measurement/stand/composition/SessionWords.h"

#include "tests/support/TimeFactor.h"

#include "app/measurement/stand/RefusalEpisode.h"

#include <QDoubleSpinBox>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <tuple>

using Ryn::Stand::HLStandController;

namespace {

// A run's row, when runs are tagged: its force is run * 10000 + line.
bool programRow(double force)
{
    return force >= 10000.0;
}

// The problems a refusal box tells, without their times nor the count left
// out: "Arrived result has time value smaller ... | ... distance ...".
QString problemsOf(const QString& text)
{
    QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    if (paragraphs.isEmpty() || !paragraphs.last().startsWith(QLatin1String("Results left out:")))
        return {};
    paragraphs.removeLast();
    QStringList problems;
    for (const QString& paragraph : qAsConst(paragraphs))
        problems << paragraph.section(QLatin1Char('\n'), 0, 0);
    return problems.join(QStringLiteral(" | "));
}

std::string joinedWords(std::initializer_list<std::string> parts)
{
    return SessionWords::joined(parts);
}

rc::Gen<std::string> wordOf(std::initializer_list<const char*> words)
{
    return SessionWords::oneOf(words);
}

} // namespace

ManualSessionSteps::ManualSessionSteps(StandSession& session) : m_session(session)
{
    StandViewBench& view = *session.m_view;
    const QAbstractItemModel& model = view.data().model();
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &m_context,
                     [this](const QModelIndex&, int first, int last) { onRowsInserted(first, last); });
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &m_context,
                     [this](const QModelIndex&, int first, int last) { onRowsRemoved(first, last); });
    QObject::connect(&model, &QAbstractItemModel::modelReset, &m_context, [this] {
        m_owners.clear();
        m_owners.resize(m_session.m_view->data().count());
        std::fill(m_owners.begin(), m_owners.end(), int(File));
    });
    // The page's acquisition follows both: the program runs and the manual recording.
    QObject::connect(&session.stand(), &HLStandController::runningStateChanged, &m_context,
                     [this](bool running) { onRunningChanged(running); });
    QObject::connect(&view.context().manualController(),
                     &Ryn::Stand::ManualAppExecutionController::stateChanged, &m_context,
                     [this](bool running) { onRunningChanged(running); });
    QObject::connect(view.appBox(), QOverload<int>::of(&QComboBox::currentIndexChanged), &m_context,
                     [this] { onAppChanged(); });
    QObject::connect(&session.sim(), &TestSupport::SimulatedStand::lineReceived, &m_context,
                     [this](const QByteArray& line) { onLine(line); });
    QObject::connect(&session.sim(), &TestSupport::SimulatedStand::bytesSent, &m_context,
                     [this](const QByteArray& bytes) {
                         if (!m_running || !m_onManual)
                             return;
                         for (const QByteArray& line : bytes.split('\n'))
                             if (!line.isEmpty() && QChar::fromLatin1(line.at(0)).isDigit())
                                 m_resultsSentAt << m_session.sim().elapsedMs();
                     });
    // The state text, all along.
    QObject::connect(&session.m_watch, &QTimer::timeout, &m_context, [this] {
        checkMayBeMoving();
        checkEpisodeTold();
    });
    QObject::connect(&session.stand(), &HLStandController::stateText, &m_context,
                     [this] { checkMayBeMoving(); });
    // The shell's question before a stand whose stop was not confirmed is let go.
    Ryn::ErrorHandler* told = session.m_told.get();
    session.m_release->setUnstoppedQuestion(
        [told](const QVariant& error) { return told->askLetGoUnstopped(error); });
    m_onManual = session.manualPage();
    m_owners.resize(view.data().count());
    m_queueSeen = view.queue.requests.size();
    m_boxesSeen = view.boxes.requests.size();
}

ManualSessionSteps::~ManualSessionSteps() = default;

void ManualSessionSteps::stepBegins(const QString& word, int value)
{
    m_word = word;
    // Questions are answered Yes unless a step says otherwise.
    m_session.m_view->boxes.answer = true;
    // A program chosen without the box's signal (the page's own choice).
    if (m_session.manualPage() != m_onManual)
        onAppChanged();
    if (word != QLatin1String("target"))
        return;
    // A target typed anew replaces any the controller could not send.
    m_untaken.reset();
    StandSession& s = m_session;
    auto* box = s.m_view->tab.findChild<QDoubleSpinBox*>("demandedPosSpinBox");
    if (!s.m_linkUp || !box || !box->isVisible() || !box->isEnabled())
        return;
    const HLStandController::State state = s.stand().state();
    if (state == HLStandController::ManualMode)
        return;
    m_untaken = std::clamp(double(value), box->minimum(), box->maximum());
    s.reach(QStringLiteral("u:a target typed the controller cannot send"));
    m_untakenWhen = QStringLiteral("typed in \"%1\" at %2 ms").arg(s.stand().stateTextNow())
                        .arg(s.sim().elapsedMs());
}

bool ManualSessionSteps::play(const QString& word, int value)
{
    Q_UNUSED(value);
    StandSession& s = m_session;
    if (word == QLatin1String("restart")) {
        // Only a manual stream restarts: a run's clock is the run's.
        if (s.m_linkUp && s.sim().isStreaming() && !s.sim().isRunning())
            s.sim().streamUnasked(qMax<quint32>(s.sim().sendingInterval(), 1));
        return true;
    }
    if (word == QLatin1String("disconnectno")) {
        disconnectKept();
        return true;
    }
    return false;
}

// (x) A Disconnect whose stop the stand did not confirm (refused, or never
// answered) asks the user before the link goes; No keeps the stand
// connected, to be stopped again.
void ManualSessionSteps::disconnectKept()
{
    StandSession& s = m_session;
    if (!s.m_linkUp)
        return;
    const bool moving = s.sim().isMoving();
    const int boxesFrom = s.m_view->boxes.requests.size();
    const int wireFrom = s.sim().receivedLines().size();
    bool ended = false;
    bool letGo = true;
    s.m_view->boxes.answer = false;
    const auto release = [&] {
        if (!s.m_release->prepareRelease([&](bool go) {
                ended = true;
                letGo = go;
            }))
            ended = true;
        return true;
    };
    // Behind a close's stop still on its way the release writes no Stop()
    // of its own: it waits for that one.
    if (s.aheadStopOnItsWay())
        release();
    else
        s.pressStop(release, StandSession::StopKind::Release);
    const int budget = 10 * 3 * StandSession::replyMs() + TestSupport::scaledMs(2000);
    if (!QTest::qWaitFor([&] { return ended || !s.m_linkUp; }, budget))
        s.fail(QStringLiteral("(d) the release before the link goes ends"),
               QStringLiteral("the release never ended"));
    s.m_view->boxes.answer = true;
    if (!s.m_linkUp || !s.m_violation.isEmpty())
        return;
    static const QString unstopped = QStringLiteral("The stand did not confirm that it stopped.");
    bool asked = false;
    const auto& boxes = s.m_view->boxes;
    for (int i = boxesFrom; i < boxes.requests.size(); ++i)
        asked = asked
            || (boxes.questions.value(i)
                && RecordingMessageBoxHandler::shownText(boxes.requests.at(i)).startsWith(unstopped));
    const bool unconfirmed = (moving && s.sim().isMoving())
        || (s.stopsUnconfirmed() && s.sentSince(wireFrom, "Stop()"));
    if (unconfirmed)
        s.reach(letGo ? QStringLiteral("x:a release unconfirmed, let go")
                      : QStringLiteral("x:a release unconfirmed, kept"));
    // A late answer of another command (answers carry no id) that went out
    // after the release's first Stop() may be taken for that stop's "OK":
    // over a crosshead at rest the program rightly took the stop as
    // confirmed.
    const qint64 firstStopAt = s.firstSentSince(wireFrom, "Stop()");
    const bool tookLateOk = s.lateOkConfirmsSince(firstStopAt);
    if (letGo && unconfirmed && !asked && !tookLateOk) {
        s.fail(QStringLiteral("(x) never let go after a refused stop without the user's word"),
               QStringLiteral("the release's Stop() was not confirmed%1, and the link went with no "
                              "question")
                   .arg(s.sim().isMoving() ? QStringLiteral(", the crosshead moving") : QString()));
        return;
    }
    if (letGo) {
        s.cutLink();
        return;
    }
    // Kept: the stand stays the user's, connected.
    if (s.stand().state() == HLStandController::None)
        s.fail(QStringLiteral("(x) a stand the user kept stays connected"),
               QStringLiteral("No to letting it go, yet the controller has no stand"));
}

void ManualSessionSteps::onRowsInserted(int first, int last)
{
    takeBoxes();
    StandSession& s = m_session;
    const Ryn::Stand::StandRunData& data = s.m_view->data();
    // Clear questions the recording's start asked in this stay.
    const auto& boxes = s.m_view->boxes;
    for (; m_boxesSeen < boxes.requests.size(); ++m_boxesSeen)
        if (boxes.questions.value(m_boxesSeen)
            && boxes.requests.at(m_boxesSeen).text.contains(QLatin1String("clear all the data")))
            m_questions << (boxes.answer ? QStringLiteral("answered Yes") : QStringLiteral("answered No"));
    const bool block = last > first;
    for (int row = first; row <= last; ++row) {
        const bool program = programRow(data.force(row));
        m_owners.insert(row, block ? int(File) : program ? int(Program) : m_stay);
        if (!block)
            episodeEnds();  // a result taken ends a refusal episode
        if (block || program || !m_onManual)
            continue;
        if (!m_questions.isEmpty())
            s.reach(QStringLiteral("s:a recording after the clear question"));
        // (s) A manual recording's row: the run holds no one else's.
        const int others = int(std::count_if(m_owners.cbegin(), m_owners.cend(),
                                             [this](int owner) { return owner != m_stay; }));
        if (others > 0) {
            s.fail(QStringLiteral("(s) one run per recording: a manual recording adds only to "
                                  "its own rows"),
                   QStringLiteral("the recording's row %1@%2 went into a run holding %3 rows it did "
                                  "not make (%4); clear questions this stay: %5")
                       .arg(data.force(row)).arg(data.time(row)).arg(others)
                       .arg(ownersText(),
                            m_questions.isEmpty() ? QStringLiteral("none") : m_questions.join(", ")));
            return;
        }
    }
}

void ManualSessionSteps::onRowsRemoved(int first, int last)
{
    if (first >= 0 && last < m_owners.size() && first <= last)
        m_owners.remove(first, last - first + 1);
}

void ManualSessionSteps::onRunningChanged(bool running)
{
    takeBoxes();
    if (running != std::exchange(m_running, running))
        episodeEnds();
}

void ManualSessionSteps::onAppChanged()
{
    takeBoxes();
    episodeEnds();
    const bool manual = m_session.manualPage();
    if (manual == m_onManual)
        return;
    // Each stay on the manual page is a recording of its own.
    m_onManual = manual;
    ++m_stay;
    m_questions.clear();
}

QString ManualSessionSteps::ownersText() const
{
    int program = 0;
    int file = 0;
    int earlier = 0;
    for (int owner : m_owners) {
        program += owner == Program ? 1 : 0;
        file += owner == File ? 1 : 0;
        earlier += owner >= 0 && owner != m_stay ? 1 : 0;
    }
    QStringList parts;
    if (program)
        parts << QStringLiteral("%1 of a program run").arg(program);
    if (earlier)
        parts << QStringLiteral("%1 of an earlier stay on the manual page").arg(earlier);
    if (file)
        parts << QStringLiteral("%1 of a file").arg(file);
    return parts.join(QStringLiteral(", "));
}

// (t) One box a problem episode: refused results for the same problems are
// told once, when a result is taken again, the problems change, or
// acquisition is switched. Two boxes of the same problems with none of those
// between them told one episode twice.
void ManualSessionSteps::takeBoxes()
{
    StandSession& s = m_session;
    const auto& requests = s.m_view->queue.requests;
    for (; m_queueSeen < requests.size(); ++m_queueSeen) {
        const QString problems = problemsOf(requests.at(m_queueSeen).text);
        if (problems.isEmpty())
            continue;
        if (problems == m_lastProblems && m_lastEnds == m_episodeEnds) {
            s.fail(QStringLiteral("(t) at most one queued box per problem episode"),
                   QStringLiteral("box %1 tells \"%2\" again, no result taken, no acquisition "
                                  "switched since box %3: \"%4\"")
                       .arg(m_queueSeen + 1).arg(problems).arg(m_queueSeen)
                       .arg(QString(requests.at(m_queueSeen).text).replace(QLatin1Char('\n'),
                                                                            QLatin1Char(' '))));
            m_queueSeen = requests.size();
            return;
        }
        s.reach(QStringLiteral("t:a refused results' box"));
        m_lastProblems = problems;
        m_lastEnds = m_episodeEnds;
    }
}

void ManualSessionSteps::episodeEnds()
{
    ++m_episodeEnds;
    m_sentAtEnd = m_resultsSentAt.size();
}

// (t) Results the stand streams while the page records, none taken for a
// while: they are refused, and that episode is told while it goes on, not
// only when the recording stops.
void ManualSessionSteps::checkEpisodeTold()
{
    StandSession& s = m_session;
    if (!s.m_linkUp || !m_running || !m_onManual || !s.m_violation.isEmpty())
        return;
    const int since = m_resultsSentAt.size() - m_sentAtEnd;
    if (since < 3)
        return;
    const qint64 firstAt = m_resultsSentAt.at(m_sentAtEnd);
    const qint64 bound = Ryn::Stand::RefusalEpisode::kTellAfterMs + 4 * StandSession::replyMs();
    if (s.sim().elapsedMs() - firstAt < bound)
        return;
    takeBoxes();
    if (m_lastEnds == m_episodeEnds || !s.m_violation.isEmpty())
        return;
    s.fail(QStringLiteral("(t) a refusal episode that lasts is told while it goes on"),
           QStringLiteral("%1 results sent since %2 ms while the page records, none taken, no "
                          "box")
               .arg(since).arg(firstAt));
}

// (u) A target the controller could not send is no target of the stand's:
// no SetPosition() carries it later, with a speed or otherwise, unless the
// user types it again.
void ManualSessionSteps::onLine(const QByteArray& line)
{
    takeBoxes();
    if (!m_untaken || !line.startsWith("SetPosition("))
        return;
    static const QRegularExpression setPosition(QStringLiteral("^SetPosition\\(([^,]*),([^)]*)\\)$"));
    const QRegularExpressionMatch match = setPosition.match(QString::fromLatin1(line));
    if (!match.hasMatch() || std::abs(match.captured(1).toDouble() - *m_untaken) > 0.01)
        return;
    // The place of a crosshead at rest, sent with a speed, is no move: the
    // typed target may merely be where the crosshead already is.
    const TestSupport::SimulatedStand& stand = m_session.sim();
    if (!stand.isMoving() && std::abs(stand.crossheadPosition() - *m_untaken) <= 0.01)
        return;
    m_session.fail(QStringLiteral("(u) no move to a target the stand did not take"),
                   QStringLiteral("%1 at the step \"%2\"; that target was %3, while the controller "
                                  "could not send it")
                       .arg(QString::fromLatin1(line), m_word, m_untakenWhen));
}

// The manual page's chains: Start and Stop Acquiring Data with the clear
// question answered either way; a program run (to its end, or cut by a stop
// or a reset) then a manual recording; a recording, another program chosen,
// then a recording again; the stand restarting its stream during a
// recording; targets typed while a stop is on its way, then a speed; and
// Disconnect as the crosshead moves, the stop answered or refused.
rc::Gen<std::string> ManualSessionSteps::steps()
{
    const auto answer = wordOf({"start", "start0"});
    return rc::gen::oneOf(
        wordOf({"start0", "restart", "disconnectno"}),
        rc::gen::map(rc::gen::tuple(answer, rc::gen::inRange(0, 400),
                                    wordOf({"stop", "start", "start0", "toolstop", "red"})),
                     [](const std::tuple<std::string, int, std::string>& t) {
                         return joinedWords({"connect", "manual", "wait300", std::get<0>(t),
                                             "wait" + std::to_string(std::get<1>(t)), std::get<2>(t)});
                     }),
        // A run goes on at rest: the crosshead's rest (the run's end) and
        // the page's after it come before the program can be changed.
        rc::gen::map(rc::gen::tuple(wordOf({"peak settle start wait100 rest wait50 settle",
                                            "peak settle start wait100 stop settle",
                                            "step settle start wait100 force settle",
                                            "cycle settle start wait100 reset settle",
                                            "manual wait300 start wait200 stop peak settle"}),
                                    answer, rc::gen::inRange(100, 400)),
                     [](const std::tuple<std::string, std::string, int>& t) {
                         return joinedWords({"connect", std::get<0>(t), "manual", "wait300",
                                             std::get<1>(t), "wait" + std::to_string(std::get<2>(t)),
                                             "stop", "settle"});
                     }),
        // A recording begun late in the stream refuses results as long
        // again after the restart: at times long enough for the refusals'
        // box to come while they go on.
        rc::gen::map(rc::gen::tuple(wordOf({"", "wait1200"}), rc::gen::inRange(100, 500),
                                    wordOf({"", "restart"}), rc::gen::inRange(0, 1600),
                                    wordOf({"stop", "start", "restart", "peak", "disconnect"})),
                     [](const std::tuple<std::string, int, std::string, int, std::string>& t) {
                         return joinedWords({"connect", "manual", "wait300", std::get<0>(t), "start",
                                             "wait" + std::to_string(std::get<1>(t)), "restart",
                                             std::get<2>(t), "wait" + std::to_string(std::get<3>(t)),
                                             std::get<4>(t), "settle"});
                     }),
        rc::gen::map(rc::gen::tuple(wordOf({"late:Stop", "slow:Stop", "lose:Stop"}),
                                    wordOf({"red", "toolred", "force", "stop"}),
                                    rc::gen::inRange(0, 200), rc::gen::inRange(0, 300),
                                    wordOf({"speed50", "speed200", "target", "home", "stop"})),
                     [](const std::tuple<std::string, std::string, int, int, std::string>& t) {
                         const std::string target = "target" + std::to_string(std::get<2>(t));
                         return joinedWords({"connect", "manual", "wait300", std::get<0>(t),
                                             std::get<1>(t), target,
                                             "wait" + std::to_string(std::get<3>(t)), "settle",
                                             std::get<4>(t) == "target" ? target : std::get<4>(t)});
                     }),
        // Disconnect as the crosshead moves, its stop answered, refused or
        // unanswered, and No to letting it go; then a stop, or Disconnect
        // again.
        rc::gen::map(rc::gen::tuple(rc::gen::inRange(50, 200), rc::gen::inRange(0, 200),
                                    wordOf({"", "refuse:Stop", "e2:Stop", "lose:Stop",
                                            "ignore:Stop ignore:Stop ignore:Stop"}),
                                    wordOf({"stop", "red", "disconnect", "disconnectno", "target20"})),
                     [](const std::tuple<int, int, std::string, std::string>& t) {
                         return joinedWords({"connect", "manual", "wait300",
                                             "target" + std::to_string(std::get<0>(t)),
                                             "wait" + std::to_string(std::get<1>(t)), std::get<2>(t),
                                             "disconnectno", "awake", std::get<3>(t), "settle"});
                     }));
}

// (v) In manual mode as in Ready (where (e) judges it), a crosshead that
// drives for a target, homing or a return is shown as "Stand may be moving",
// not as the stream's state: after a refused stop, while homing, on the way
// to a target. An answer owed out of turn may make the program take a stop
// as confirmed that the stand did not carry out; (m) judges those.
void ManualSessionSteps::checkMayBeMoving()
{
    StandSession& s = m_session;
    if (!s.m_linkUp || !s.m_violation.isEmpty() || s.stand().state() != HLStandController::ManualMode)
        return;
    const QByteArray cause = s.sim().movingFor();
    if (!s.sim().isMoving() || cause.isEmpty() || cause == "StartAndSend")
        return;
    s.reach(QStringLiteral("v:manual mode, the crosshead driving"));
    const QString text = s.stand().stateTextNow();
    if (text == HLStandController::tr("Stand may be moving") || s.answerMayBeOwedAt(s.sim().elapsedMs()))
        return;
    s.fail(QStringLiteral("(v) \"Stand may be moving\" in every mode while the crosshead may move"),
           QStringLiteral("\"%1\" with the crosshead at %2 mm, moving for %3")
               .arg(text)
               .arg(s.sim().crossheadPosition(), 0, 'f', 2)
               .arg(QString::fromLatin1(cause)));
}
