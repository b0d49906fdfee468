/*
 * Plays a motorised stand for tests: it answers command lines, stores profiles and steps, moves a
 * crosshead over time and sends result lines from a timer. respond() decides from the test's
 * script what becomes of a received line; answerTo() carries the command out and returns the
 * reply, which respond() sends, delays or drops. Runs and manual streams share one timer and one
 * line counter, told apart by m_running, so a paused run keeps its own copy of that state. Times
 * noted on the way, on elapsedMs()'s clock, let a test tell late, lost and out-of-turn answers
 * apart.
 */
#include "tests/support/SimulatedStand.h"

#include <QTimer>

#include <algorithm>

#include <cmath>

#include <utility>

namespace TestSupport {

namespace {

const QByteArray kOk("OK");
const QByteArray kUnknownCommand("E1 (Unknown command)");
const QByteArray kWrongParameter("E2 (Wrong parameter)");
const QByteArray kUnknownPosition("E3 (Unknown position)");
const QByteArray kNoActiveProfile("E7 (No active profile)");

// Each part is followed by a comma, the last one too: {"P", "1"} gives "P,1,". Readers and writers
// of m_profiles and m_steps must build their keys here to meet the same entry.
QByteArray key(const QList<QByteArray>& parts)
{
    QByteArray k;
    for (const QByteArray& part : parts)
        k += part + ',';
    return k;
}

QByteArray joined(const QList<QByteArray>& parts)
{
    QByteArray text;
    for (int i = 0; i < parts.size(); ++i)
        text += (i ? "," : "") + parts.at(i);
    return text;
}

// Returns 0 for text that is no number, does not fit an int or is not above zero, so callers can
// take 0 as invalid.
int positiveNumber(const QByteArray& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok && value > 0 ? value : 0;
}

} // namespace

SimulatedStand::SimulatedStand(DeviceEndpoint& endpoint, QObject* parent)
    : LineDeviceSimulator(endpoint, parent),
      m_infoLines({"XY-300", "SN10042", "2024-03-18", "3.07", "B1", "C2"}),
      m_forceText("12.5 N"),
      m_streamTimer(new QTimer(this))
{
    connect(m_streamTimer, &QTimer::timeout, this, &SimulatedStand::onStreamTimer);
    connect(this, &LineDeviceSimulator::bytesSent, this, &SimulatedStand::noteBehindSent);
}

// Moves refusals whose piece has left from the queue to m_behindOut, with the time they went out.
// The queue is in sending order, so the first one still waiting ends the loop.
void SimulatedStand::noteBehindSent()
{
    while (!m_behindQueued.isEmpty() && piecesSent() >= m_behindQueued.first().second)
        m_behindOut.append({m_behindQueued.takeFirst().first, elapsedMs()});
}

QByteArray SimulatedStand::resultLine(int n, bool imperial)
{
    const QByteArray force = QByteArray::number(n * 1.5, 'f', 1);
    const QByteArray length = QByteArray::number(n * 0.25, 'f', 2);
    const QByteArray time = QByteArray::number(n * 100);
    if (imperial)
        return force + " lbf;" + length + " in;" + length + " in;" + time + " ms";
    return force + " N;" + length + " mm;" + length + " mm;" + time + " ms";
}

bool SimulatedStand::isStreaming() const
{
    return m_streamTimer->isActive();
}

// Interpolates linearly between the ends of the move and stops at the target: from 0 to 10 in 1000
// ms, the place after 250 ms is 2.5. Without a running clock the crosshead rests at m_moveTo.
double SimulatedStand::crossheadPosition() const
{
    if (!m_moveClock.isValid() || m_travelMs <= 0)
        return m_moveTo;
    const double done = qMin(1.0, double(m_moveClock.elapsed()) / m_travelMs);
    return m_moveFrom + (m_moveTo - m_moveFrom) * done;
}

bool SimulatedStand::isMoving() const
{
    // Every move takes the same time here: one shorter than the step the
    // stream writes places in (a speed sent with the place last written)
    // would count as moving for all of it, where a stand's crosshead has
    // arrived before the next line.
    const bool seen = std::abs(m_moveTo - m_moveFrom) >= kWrittenStepMm;
    return isRunning() || m_startPending
        || (m_moveClock.isValid() && seen && m_moveClock.elapsed() < m_travelMs);
}

// halt() and a run's lines invalidate the clock, so a move cut short by either gives -1.
qint64 SimulatedStand::arrivedAt() const
{
    if (!m_moveClock.isValid() || m_travelMs <= 0 || isMoving())
        return -1;
    return m_moveStartedAt + m_travelMs;
}

void SimulatedStand::moveTo(double place, const QByteArray& cause)
{
    m_movingFor = cause;
    // Read before m_moveTo changes, since crossheadPosition() depends on it: a move that replaces
    // another starts from the place reached so far.
    m_moveFrom = m_travelMs > 0 ? crossheadPosition() : place;
    m_moveTo = place;
    m_moveStartedAt = elapsedMs();
    if (m_travelMs > 0)
        m_moveClock.start();
    else
        m_moveClock.invalidate();
}

void SimulatedStand::halt()
{
    // The place has to be taken while the clock is still valid; with the clock gone,
    // crossheadPosition() would give the old target instead.
    m_moveFrom = m_moveTo = crossheadPosition();
    m_moveClock.invalidate();
}

// Fates of one name queue up, and each command of that name uses up one of them. An empty error
// makes respond() stay silent.
void SimulatedStand::refuseNextNamed(const QByteArray& name, const QByteArray& error)
{
    m_namedFates[name].append({Refused, error, 0});
}

void SimulatedStand::refuseEveryNamed(const QByteArray& name, const QByteArray& error)
{
    if (error.isEmpty()) {
        m_refusals.remove(name);
        return;
    }
    // Every one from now on: fates scripted before give way.
    m_namedFates.remove(name);
    m_refusals.insert(name, error);
}

void SimulatedStand::endRunNow()
{
    if (!isRunning())
        return;
    // The peak is of the lines measured: none before the first.
    const int measured = m_sent;
    m_sent = m_runLength;
    stopStream();
    sendLine(m_peakAtEnd && measured > 0 ? "TEST END;" + runLine(measured) : QByteArray("TEST END"));
}

void SimulatedStand::endRunFromPanel()
{
    if (isRunning()) {
        endRunNow();
        return;
    }
    m_paused = false;
    // A start still waiting for its zero timer finds the flag cleared and begins nothing.
    m_startPending = false;
    sendLine("TEST END");
}

QByteArray SimulatedStand::runLine(int n) const
{
    const QByteArray line = resultLine(n, m_imperial);
    if (!m_runTags)
        return line;
    return QByteArray::number(taggedForce(m_runNumber, n), 'f', 0) + line.mid(line.indexOf(' '));
}

// Starts the shared timer for a run or a manual stream. A manual stream resets the counter and
// units but leaves the paused copies alone, so the run can still go on after it.
void SimulatedStand::startStream(bool run)
{
    // A run drives the crosshead from its start: a move still under way
    // (homing, a target) ends there, also for a run that ends before its
    // first line.
    if (run)
        halt();
    if (run && m_paused) {
        // A paused run goes on where it stopped, a manual stream meanwhile or not.
        m_paused = false;
        m_running = true;
        m_runNumber = m_pausedRun;
        m_sent = m_pausedSent;
        m_imperial = m_pausedImperial;
        // At least 1 ms, because a QTimer with interval 0 fires on every pass of the event loop.
        m_streamTimer->start(int(qMax<quint32>(m_interval, 1)));
        return;
    }
    m_running = run;
    m_sent = 0;
    m_imperial = !run && m_manualImperial;
    if (run) {
        ++m_runNumber;
        const QByteArray fields = m_profiles.value(
            key({QByteArray(1, m_active.first), QByteArray::number(m_active.second)}));
        // The second field is the unit letter: "T1,I,5" gives pounds-force and inches. A profile
        // that was never stored has no second field and runs in metric units.
        const QList<QByteArray> parts = fields.split(',');
        m_imperial = parts.size() > 1 && parts.at(1) == "I";
    }
    m_streamTimer->start(int(qMax<quint32>(m_interval, 1)));
}

// Goes through the normal start, so a paused run is resumed with its own number, line count and
// units, even though the given profile becomes the active one.
void SimulatedStand::runUnasked(char letter, int profile, quint32 intervalMs)
{
    m_active = {letter, profile};
    m_interval = intervalMs;
    startStream(true);
}

void SimulatedStand::streamUnasked(quint32 intervalMs)
{
    m_interval = intervalMs;
    startStream(false);
}

// Leaves m_running as it was: it tells the kind of the last stream, and only together with
// isStreaming() that a run is under way.
void SimulatedStand::stopStream()
{
    m_streamTimer->stop();
}

void SimulatedStand::onStreamTimer()
{
    if (m_running && m_sent >= m_runLength) {
        stopStream();
        sendLine(m_peakAtEnd ? "TEST END;" + runLine(m_sent) : QByteArray("TEST END"));
        return;
    }
    ++m_sent;
    if (m_running) {
        // The run's line tells where it has taken the crosshead.
        m_moveFrom = m_moveTo = m_sent * 0.25;
        m_moveClock.invalidate();
        sendLine(runLine(m_sent));
    } else if (m_travelMs > 0) {
        // The manual stream tells where the crosshead is.
        const QByteArray place = QByteArray::number(crossheadPosition(), 'f', kWrittenDecimals);
        sendLine(QByteArray::number(m_sent * 1.5, 'f', 1) + " N;" + place + " mm;" + place
                 + " mm;" + QByteArray::number(m_sent * 100) + " ms");
    } else {
        sendLine(resultLine(m_sent, m_imperial));
    }
}

// Several replies for the same request are used up in the order they were added.
void SimulatedStand::replaceNext(const QByteArray& request, const Reply& reply)
{
    m_replacements[request].append(reply);
}

// Empty both for a profile never stored and for one stored with empty fields.
QByteArray SimulatedStand::profile(char letter, int profile) const
{
    return m_profiles.value(key({QByteArray(1, letter), QByteArray::number(profile)}));
}

QByteArray SimulatedStand::step(char letter, int profile, int step) const
{
    return m_steps.value(
        key({QByteArray(1, letter), QByteArray::number(profile), QByteArray::number(step)}));
}

void SimulatedStand::storeProfile(char letter, int profile, const QByteArray& fields)
{
    m_profiles.insert(key({QByteArray(1, letter), QByteArray::number(profile)}), fields);
}

void SimulatedStand::storeStep(char letter, int profile, int step, const QByteArray& fields)
{
    m_steps.insert(
        key({QByteArray(1, letter), QByteArray::number(profile), QByteArray::number(step)}),
        fields);
}

// The time may lie ahead of the clock: a late answer is noted when its command arrives, with the
// time it is due to go out.
void SimulatedStand::noteIrregular(const QByteArray& line, qint64 atMs)
{
    m_irregulars.append({atMs, line});
}

bool SimulatedStand::repeatsAnIrregularWrite() const
{
    // The line just received, after echoes only, follows one like it whose
    // answer was irregular.
    const auto& lines = receivedLines();
    // The last entry is the line being answered, so the search starts one before it. A "GetEcho()"
    // never counts as a repeat, because the search skips echoes.
    int before = lines.size() - 2;
    while (before >= 0 && lines.at(before).data == "GetEcho()")
        --before;
    if (before < 0 || lines.at(before).data != lines.last().data)
        return false;
    const qint64 writtenAt = lines.at(before).atMs;
    // Only an irregular answer at or after the earlier write counts. If "Stop()" was lost at 100,
    // then answered normally at 500 after another command, a repeat at 510 is regular.
    return std::any_of(m_irregulars.cbegin(), m_irregulars.cend(), [&](const Irregular& answer) {
        return answer.line == lines.last().data && answer.atMs >= writtenAt;
    });
}

// Scripts are tried in a fixed order, and the first match wins: the next fate of the command's
// name, the standing refusal of that name, a replacement for the exact line, then a lost answer.
// Whether the command is carried out depends on whether answerTo() is called on the way, so moving
// that call changes the stand's state and not just its reply.
void SimulatedStand::respond(const QByteArray& line)
{
    // The same command written again at once, however answered, leaves the
    // program owing the irregular answer from this write on.
    if (repeatsAnIrregularWrite())
        noteIrregular(line, elapsedMs());
    const QByteArray name = line.left(line.indexOf('('));
    const auto refusal = m_refusals.constFind(name);
    auto fates = m_namedFates.find(name);
    if (fates != m_namedFates.end() && !fates->isEmpty()) {
        const Fate fate = fates->takeFirst();
        noteIrregular(line, elapsedMs() + (fate.kind == Late || fate.kind == RefusedBehind
                                                   || fate.kind == Pondered
                                               ? fate.delayMs : 0));
        if (fate.kind == Pondered) {
            // Set for the refusal timer below: while this time lies ahead, a refusal out of its
            // turn overtakes the pending answer.
            m_ponderingUntil = elapsedMs() + fate.delayMs;
            sendLate(answerTo(line), fate.delayMs);
            return;
        }
        if (fate.kind == RefusedBehind) {
            m_withheldAt = elapsedMs();
            // writtenAt is captured when the timer is set, not when it fires. A command written at
            // 100 and refused 50 ms later, while the stand ponders until 200, is recorded as {100,
            // 150}.
            QTimer::singleShot(fate.delayMs, this, [this, error = fate.error, writtenAt = elapsedMs()] {
                // It goes out behind whatever is queued before it (a late
                // answer still on its way).
                // A stand pondering a command lets it out first.
                if (m_ponderingUntil > elapsedMs()) {
                    m_behindOut.append({writtenAt, elapsedMs()});
                    sendAhead(error);
                    return;
                }
                sendLine(error);
                // Counted after sendLine(), so the number includes the refusal's own piece, which
                // noteBehindSent() waits for.
                m_behindQueued.append({writtenAt, piecesQueued()});
            });
            return;
        }
        if (fate.kind == Refused) {
            if (!fate.error.isEmpty()) {
                noteOutOfTurn();
                send(Reply::lines({fate.error}, m_answerDelayMs));
            }
            else
                m_withheldAt = elapsedMs();
            return;
        }
        // A stand that refuses every such command refuses this one too, late.
        if (fate.kind == Late && refusal != m_refusals.constEnd()) {
            sendLate({*refusal}, fate.delayMs);
            return;
        }
        // Lost and Late both carry the command out; a stand that is not answering keeps a late
        // answer back as well.
        const QList<QByteArray> answer = answerTo(line);
        if (fate.kind == Late && m_answering)
            sendLate(answer, fate.delayMs);
        else
            m_withheldAt = elapsedMs();
        return;
    }
    if (refusal != m_refusals.constEnd()) {
        noteIrregular(line, elapsedMs());
        noteOutOfTurn();
        send(Reply::lines({*refusal}, m_answerDelayMs));
        return;
    }
    auto replacement = m_replacements.find(line);
    if (replacement != m_replacements.end() && !replacement->isEmpty()) {
        noteIrregular(line, elapsedMs());
        send(replacement->takeFirst());
        return;
    }
    // Carried out before it is known whether the answer leaves, so a command with a lost answer
    // still takes effect.
    const QList<QByteArray> answer = answerTo(line);
    auto lost = m_lostAnswers.find(line);
    if (lost != m_lostAnswers.end() && *lost > 0) {
        --*lost;
        m_withheldAt = elapsedMs();
        noteIrregular(line, m_withheldAt);
        return;
    }
    if (m_answerDelayMs != 0 || !m_answering)
        noteIrregular(line, elapsedMs());
    if (!m_answering) {
        m_withheldAt = elapsedMs();
        return;
    }
    if (line == "Stop()" && answer == QList<QByteArray>{kOk}) {
        m_stopConfirmedAt = elapsedMs();
        // Checked before this answer is sent, so isSending() speaks only of output ahead of it.
        if (m_answerDelayMs == 0 && !isSending()) {
            m_stopAnsweredAt = m_stopConfirmedAt;
            m_stopsAnsweredAtOnce << receivedLines().size() - 1;
        }
    }
    if (line == "GetEcho()" && m_answerDelayMs == 0 && !isSending()) {
        m_echoAnsweredAt = elapsedMs();
        m_echoesAnsweredAtOnce << receivedLines().size() - 1;
    }
    noteOutOfTurn();
    send(Reply::lines(answer, m_answerDelayMs));
}

void SimulatedStand::sendLate(const QList<QByteArray>& answer, int delayMs)
{
    // Has to come before m_lateOutAt is overwritten, or this answer would be taken as waiting
    // behind itself.
    noteOutOfTurn();
    m_lateOutAt = elapsedMs() + delayMs;
    m_lateDelayMs = delayMs;
    send(Reply::lines(answer, delayMs));
}

// With a late answer due at 500, one given at 450 is noted as going out at 500.
void SimulatedStand::noteOutOfTurn()
{
    // Output waits behind a late answer still on its way.
    if (m_lateOutAt > elapsedMs())
        m_outOfTurnAt = m_lateOutAt;
}

QList<QByteArray> SimulatedStand::answerTo(const QByteArray& line)
{
    const int open = line.indexOf('(');
    if (open <= 0 || !line.endsWith(')'))
        return {kUnknownCommand};
    const QByteArray inner = line.mid(open + 1, line.size() - open - 2);
    // Splitting empty text gives one empty element, so "Reset()" would otherwise seem to have an
    // argument.
    return answerTo(line.left(open), inner.isEmpty() ? QList<QByteArray>() : inner.split(','));
}

bool SimulatedStand::validProfile(const QByteArray& letter, const QByteArray& profile) const
{
    const int number = positiveNumber(profile);
    // The size check is needed because contains() looks for a substring and would accept "PC" or
    // empty text.
    return letter.size() == 1 && QByteArray("PCSA").contains(letter) && number > 0
        && number <= m_profileCount;
}

bool SimulatedStand::validStep(const QByteArray& step) const
{
    const int number = positiveNumber(step);
    return number > 0 && number <= m_maxStepCount;
}

// Carries out one command and returns its reply lines. Arguments that are checked are checked
// before anything is stored or moved, so a refused command leaves the stand as it was.
QList<QByteArray> SimulatedStand::answerTo(const QByteArray& name, const QList<QByteArray>& args)
{
    const int count = args.size();
    if (name == "GetInfo")
        return count == 0 ? m_infoLines : QList<QByteArray>{kWrongParameter};
    if (name == "GetEcho")
        return {"ECHO"};
    if (name == "GetForce")
        return {m_forceText};
    if (name == "FindHomePos") {
        m_homed = true;
        moveTo(0.0, name);
        return {kOk};
    }
    if (name == "ResetTravelDistance" || name == "Reset") {
        if (count != 0)
            return {kWrongParameter};
        // Only a reset ends a paused run, or one that streams, and returns
        // the crosshead; the travel counter is no part of it.
        if (name == "Reset") {
            m_paused = false;
            m_startPending = false;
            // A manual stream has m_running false and goes on through a reset.
            if (m_running && isStreaming())
                stopStream();
            moveTo(0.0, name);
        }
        return {kOk};
    }
    if (name == "StartSending" || name == "StopSending" || name == "Stop") {
        if (count != 0)
            return {kWrongParameter};
        // The reply goes out before the first streamed line.
        if (name == "StartSending")
            QTimer::singleShot(0, this, [this] { startStream(false); });
        else if (name == "Stop" && m_running && isStreaming()) {
            // Saved while the timer still runs, since the condition above needs it. A second
            // "Stop()" finds no stream and keeps the saved values.
            m_paused = true;
            m_pausedSent = m_sent;
            m_pausedImperial = m_imperial;
            m_pausedRun = m_runNumber;
        }
        if (name == "Stop") {
            m_stopCarriedOutAt = elapsedMs();
            m_startPending = false;
            halt();
        }
        // Stop() ends a run, not a manual stream: only StopSending() does.
        if (name == "StopSending" || (name == "Stop" && m_running))
            stopStream();
        return {kOk};
    }
    if (name == "StartAndSend") {
        if (m_active.second <= 0)
            return {kNoActiveProfile};
        // A second start while the run streams changes nothing.
        if (m_streamsRuns && m_runLength > 0 && !isRunning()) {
            // A stop or reset that comes before the first line cancels the start.
            m_startPending = true;
            QTimer::singleShot(0, this, [this] {
                // Two starts may be waiting before the first timer fires; taking the flag down
                // with the check lets only one of them begin the run.
                if (std::exchange(m_startPending, false))
                    startStream(true);
            });
        }
        return {kOk};
    }
    if (name == "SetSendingConfig") {
        bool ok = false;
        const uint interval = count == 2 ? args.at(1).toUInt(&ok, 10) : 0;
        if (!ok || (args.at(0) != "frtm" && args.at(0) != "fptm"))
            return {kWrongParameter};
        m_mode = args.at(0);
        // Read when a stream starts, so one already running keeps its pace.
        m_interval = interval;
        return {kOk};
    }
    if (name == "SetPosition") {
        bool positionOk = false, speedOk = false;
        if (count == 2) {
            args.at(0).toDouble(&positionOk);
            args.at(1).toDouble(&speedOk);
        }
        // Malformed arguments are reported before a missing home position. The speed only has to
        // be a number; the move takes m_travelMs whatever it is.
        if (!positionOk || !speedOk)
            return {kWrongParameter};
        if (!m_homed)
            return {kUnknownPosition};
        m_position = joined(args);
        moveTo(args.at(0).toDouble(), name);
        return {kOk};
    }
    if (name == "GetProfileCnt" || name == "GetMaxStepCnt") {
        // These commands name no profile, so "1" fills that place and leaves the letter to be
        // judged.
        if (count != 1 || !validProfile(args.at(0), "1"))
            return {kWrongParameter};
        return {QByteArray::number(name == "GetProfileCnt" ? m_profileCount : m_maxStepCount)};
    }
    if (name == "GetStepCnt" || name == "GetProfile" || name == "GetID"
        || name == "SetActiveProfile") {
        if (count != 2 || !validProfile(args.at(0), args.at(1)))
            return {kWrongParameter};
        const QByteArray fields = m_profiles.value(key(args));
        if (name == "GetProfile")
            return {fields};
        if (name == "GetID")
            return {fields.split(',').first()};
        if (name == "SetActiveProfile") {
            // A paused run stays the stand's run: the next start goes on with it.
            m_active = {args.at(0).at(0), positiveNumber(args.at(1))};
            return {kOk};
        }
        int steps = 0;
        // Gaps are allowed: with only steps 1 and 3 stored, the answer is 2.
        for (int s = 1; s <= m_maxStepCount; ++s)
            steps += m_steps.contains(key(args + QList<QByteArray>{QByteArray::number(s)}));
        return {QByteArray::number(steps)};
    }
    if (name == "SetProfile") {
        if (count < 3 || !validProfile(args.at(0), args.at(1)))
            return {kWrongParameter};
        // The split fields are joined again: "SetProfile(P,3,T1,I,5)" stores "T1,I,5" under
        // "P,3,".
        m_profiles.insert(key(args.mid(0, 2)), joined(args.mid(2)));
        return {kOk};
    }
    if (name == "GetStep" || name == "SetStep") {
        const bool set = name == "SetStep";
        // Reading takes exactly letter, profile and step; writing needs at least one field after
        // them.
        if ((set ? count < 4 : count != 3) || !validProfile(args.at(0), args.at(1))
            || !validStep(args.at(2)))
            return {kWrongParameter};
        if (!set)
            return {m_steps.value(key(args))};
        m_steps.insert(key(args.mid(0, 3)), joined(args.mid(3)));
        return {kOk};
    }
    return {kUnknownCommand};
}

} // namespace TestSupport
