#pragma once

#include "tests/support/LineDeviceSimulator.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QSet>

class QTimer;

namespace TestSupport {

// A motorised stand on the device end of a link: it answers the stand's
// command lines ("Name(arg,arg)\r\n") the way the stand does, keeps the
// profiles and steps written to it, and remembers the settings it was given.
//
//   PtyPair pty;
//   SimulatedStand stand(pty);
//   stand.setForceText("? N");                       // GetForce() without a valid force
//   stand.replaceNext("Reset()", Reply::lines({"E5 (No supply)"}));
//   stand.sendLine("12.5 N;3.20 mm;3.20 mm;1500 ms"); // a result line
//
// Unknown names are answered "E1 (Unknown command)", malformed arguments
// "E2 (Wrong parameter)". The base class's answer()/answerNext() script is
// not consulted; replaceNext() takes its place.
//
// With setRunLength(n > 0), "StartAndSend()" runs the active profile: the
// stand sends n result lines, one every sending interval, in the units of the
// profile's unit letter, then "TEST END;<peak line>" (or "TEST END" alone
// when setPeakAtEnd(false)). "Stop()" pauses the run, and the stand holds it
// until "Reset()": a later "StartAndSend()" goes on with the next line,
// whatever profile was made active meanwhile, whether or not the travel
// distance was reset, and over a manual stream or a new connection in
// between. By default a start sends nothing,
// so the test sends its own lines. A profile stored with fields the stand
// view cannot read (storeProfile('P', 3, "x")) is sent as it is.
// "StartSending()" streams result lines (metric unless setManualImperial)
// until "StopSending()"; "Stop()" does not end that stream. "Reset()" ends a
// run that streams, and a second "StartAndSend()" leaves it running.
//
// With setTravelMs(ms > 0) the crosshead has a place that moves over time:
// "SetPosition(p,v)" drives it to p, "FindHomePos()" and "Reset()" back to 0,
// each move taking ms; the answer comes at once and "Stop()" halts it where
// it is. A streamed manual line then carries that place. A run moves it too
// (its lines' place). With setRunTags(true) the force of a run's line is
// run * 10000 + line, each new run (not a resumed one) counted from 1.
class SimulatedStand : public LineDeviceSimulator
{
    Q_OBJECT
public:
    static constexpr int kDefaultProfileCount = 50;
    static constexpr int kDefaultMaxStepCount = 20;
    // The manual stream writes places in mm with two decimals.
    static constexpr int kWrittenDecimals = 2;
    static constexpr double kWrittenStepMm = 0.01;

    explicit SimulatedStand(DeviceEndpoint& endpoint, QObject* parent = nullptr);

    // The six lines of the "GetInfo()" reply, the model text first.
    void setInfoLines(const QList<QByteArray>& lines) { m_infoLines = lines; }
    // The "GetForce()" reply line, e.g. "12.5 N".
    void setForceText(const QByteArray& text) { m_forceText = text; }
    void setProfileCount(int count) { m_profileCount = count; }
    void setMaxStepCount(int count) { m_maxStepCount = count; }
    // A stand that has not found its home position refuses SetPosition (E3).
    void setHomed(bool homed) { m_homed = homed; }
    // The next request equal to `request` (without "\r\n") gets `reply`
    // instead of the stand's own answer.
    void replaceNext(const QByteArray& request, const Reply& reply);
    // The next request equal to `request` is carried out, but its answer is
    // lost on the way (or comes too late to count).
    void loseNextAnswer(const QByteArray& request) { ++m_lostAnswers[request]; }
    // Every answer comes this late (a busy stand); the command is carried out
    // at once. Later output waits behind it.
    void setAnswerDelayMs(int ms) { m_answerDelayMs = ms; }
    // Off: every command is carried out, and no answer ever comes.
    void setAnswering(bool answering) { m_answering = answering; }
    // The next command of this name ("Reset", "SetPosition"): refused with
    // `error` (none: ignored) and not carried out; carried out and its answer lost; carried
    // out and answered `ms` late.
    void refuseNextNamed(const QByteArray& name, const QByteArray& error);
    void loseNextNamed(const QByteArray& name) { m_namedFates[name].append({Lost, {}, 0}); }
    void delayNextNamed(const QByteArray& name, int ms) { m_namedFates[name].append({Late, {}, ms}); }
    // The next command of this name is not carried out, and refused with
    // `error` `ms` later, out of its turn: what is answered meanwhile goes
    // out before the refusal (a stand whose motion board judges a target
    // after it has answered a stop).
    void refuseBehindNextNamed(const QByteArray& name, const QByteArray& error, int ms)
    {
        m_namedFates[name].append({RefusedBehind, error, ms});
    }
    // The next command of this name is carried out and answered `ms` later,
    // the stand busy judging it meanwhile: later answers wait behind it, but
    // a refusal out of its turn goes out ahead of it.
    void ponderNextNamed(const QByteArray& name, int ms) { m_namedFates[name].append({Pondered, {}, ms}); }
    // Each refusal out of its turn: when its command was written, and when
    // the refusal went out.
    const QList<QPair<qint64, qint64>>& refusalsBehind() const { return m_behindOut; }
    void clearNamedFates() { m_namedFates.clear(); }
    // Every command of this name from now on is refused with `error` and not
    // carried out (a stand busy in its own menu), whatever fates were scripted
    // for it before; an empty `error` ends the refusals of that name.
    void refuseEveryNamed(const QByteArray& name, const QByteArray& error);
    void clearRefusals() { m_refusals.clear(); }
    // Sets up the next run; a paused run is forgotten.
    void setRunLength(int lines)
    {
        m_runLength = lines;
        m_paused = false;
    }
    int runLength() const { return m_runLength; }
    void setPeakAtEnd(bool peak) { m_peakAtEnd = peak; }
    // The run ends now, as its end condition would end it: "TEST END", with
    // the last line sent as its peak.
    void endRunNow();
    // The stand's own end key: its run ends, also a paused one, and each
    // press sends "TEST END", whether a run was under way or not.
    void endRunFromPanel();
    void setRunTags(bool tags) { m_runTags = tags; }
    // The run the last start began (0: none yet).
    int runNumber() const { return m_runNumber; }
    // The force of line `n` of run `run` when runs are tagged.
    static double taggedForce(int run, int n) { return run * 10000.0 + n; }
    void setTravelMs(int ms) { m_travelMs = ms; }
    double crossheadPosition() const;
    // The command the crosshead moves for ("SetPosition", "FindHomePos",
    // "Reset", "StartAndSend"), or nothing.
    QByteArray movingFor() const
    {
        if (isRunning() || m_startPending)
            return "StartAndSend";
        return isMoving() ? m_movingFor : QByteArray();
    }
    // When the last "Stop()" was answered "OK" with nothing ahead of it on
    // the way out (ms on elapsedMs()'s clock), or -1.
    qint64 stopAnsweredAtOnceAt() const { return m_stopAnsweredAt; }
    // Whether the "Stop()" that is receivedLines()'s `line`-th was
    // answered "OK" at once (two may come within a millisecond).
    bool stopAnsweredAtOnce(int line) const { return m_stopsAnsweredAtOnce.contains(line); }
    // When the last "Stop()" was carried out and its "OK" sent (behind
    // whatever was on the way out), or -1.
    qint64 stopConfirmedAt() const { return m_stopConfirmedAt; }
    // When the last "GetEcho()" was answered with nothing ahead of it on the
    // way out, or -1.
    qint64 echoAnsweredAtOnceAt() const { return m_echoAnsweredAt; }
    // Whether the "GetEcho()" that is receivedLines()'s `line`-th was
    // answered at once.
    bool echoAnsweredAtOnce(int line) const { return m_echoesAnsweredAtOnce.contains(line); }
    // Each command answered otherwise than at once and as asked (late,
    // refused, lost, replaced or not at all), and each write of it again
    // right after, in order: when (a late answer: when it goes out) and what.
    struct Irregular
    {
        qint64 atMs;
        QByteArray line;
    };
    const QList<Irregular>& irregularAnswers() const { return m_irregulars; }
    // When a command last came whose answer this stand kept back (ignored,
    // or carried out with its answer lost), or -1: an "OK" soon after may
    // be taken for that answer.
    qint64 answerWithheldAt() const { return m_withheldAt; }
    // When a "Stop()" was last carried out (its answer given, late, lost or
    // not at all), or -1.
    qint64 stopCarriedOutAt() const { return m_stopCarriedOutAt; }
    // When an answer last went out behind a late one, out of its turn (ms
    // on elapsedMs()'s clock, as it goes out), or -1.
    qint64 answerOutOfTurnAt() const { return m_outOfTurnAt; }
    // The last answer scripted late: when it goes out, and how late.
    qint64 lateAnswerOutAt() const { return m_lateOutAt; }
    int lateAnswerDelayMs() const { return m_lateDelayMs; }
    // A move under way, or a run that streams.
    bool isMoving() const;
    // When the crosshead's last move arrived where it was sent (not halted
    // on its way), or -1.
    qint64 arrivedAt() const;
    // "StartSending()" streams lines in inches and pounds-force.
    void setManualImperial(bool imperial) { m_manualImperial = imperial; }
    // Off: "StartAndSend()" is only confirmed, and the test sends the run's lines itself.
    void setStreamsRuns(bool streams) { m_streamsRuns = streams; }
    // A stand left running by a program that is gone: the profile's run
    // (setRunLength) goes on without being asked for, a line every intervalMs.
    void runUnasked(char letter, int profile, quint32 intervalMs);
    // A stand left in manual mode: it streams until "StopSending()", which
    // "Stop()" does not end.
    void streamUnasked(quint32 intervalMs);
    // The result line number `n` (from 1) in the given units.
    static QByteArray resultLine(int n, bool imperial);
    bool isStreaming() const;
    bool isPaused() const { return m_paused; }
    bool isRunning() const { return m_running && isStreaming(); }
    // The line the paused run goes on after.
    int pausedAt() const { return m_pausedSent; }
    // Result lines of the current run or manual stream so far.
    int sentResults() const { return m_sent; }

    // What the stand was given.
    QByteArray profile(char letter, int profile) const;
    QByteArray step(char letter, int profile, int step) const;
    void storeProfile(char letter, int profile, const QByteArray& fields);
    void storeStep(char letter, int profile, int step, const QByteArray& fields);
    QPair<char, int> activeProfile() const { return m_active; }
    quint32 sendingInterval() const { return m_interval; }
    QByteArray sendingMode() const { return m_mode; }
    QByteArray positionArguments() const { return m_position; }
    bool homed() const { return m_homed; }

protected:
    void respond(const QByteArray& line) override;
    void noteIrregular(const QByteArray& line, qint64 atMs);
    // Whether the line just received repeats the write before it, whose
    // answer was irregular.
    bool repeatsAnIrregularWrite() const;

private:
    QList<QByteArray> answerTo(const QByteArray& line);
    QList<QByteArray> answerTo(const QByteArray& name, const QList<QByteArray>& args);
    bool validProfile(const QByteArray& letter, const QByteArray& profile) const;
    bool validStep(const QByteArray& step) const;
    void startStream(bool run);
    void stopStream();
    void onStreamTimer();
    QByteArray runLine(int n) const;
    void moveTo(double place, const QByteArray& cause);
    void halt();
    void noteOutOfTurn();
    void noteBehindSent();
    void sendLate(const QList<QByteArray>& answer, int delayMs);

    enum FateKind { Refused, Lost, Late, RefusedBehind, Pondered };
    struct Fate
    {
        FateKind kind;
        QByteArray error;
        int delayMs;
    };

    QList<QByteArray> m_infoLines;
    QByteArray m_forceText;
    int m_profileCount = kDefaultProfileCount;
    int m_maxStepCount = kDefaultMaxStepCount;
    bool m_homed = true;
    QHash<QByteArray, QList<Reply>> m_replacements;
    QHash<QByteArray, int> m_lostAnswers;
    int m_answerDelayMs = 0;
    bool m_answering = true;
    QHash<QByteArray, QByteArray> m_profiles;  // "P,1" -> fields
    QHash<QByteArray, QByteArray> m_steps;     // "S,1,2" -> fields
    QPair<char, int> m_active{0, 0};
    quint32 m_interval = 0;
    QByteArray m_mode;
    QByteArray m_position;
    int m_runLength = 0;
    bool m_peakAtEnd = true;
    bool m_streamsRuns = true;
    QTimer* m_streamTimer;
    bool m_running = false;   // a profile run, as opposed to manual streaming
    bool m_imperial = false;
    bool m_paused = false;
    int m_pausedSent = 0;     // where the paused run goes on
    bool m_pausedImperial = false;
    bool m_manualImperial = false;
    int m_sent = 0;
    QHash<QByteArray, QList<Fate>> m_namedFates;
    QList<QPair<qint64, qint64>> m_behindOut;
    // Refusals out of their turn queued behind other output: when their
    // command was written, and the piece that carries them.
    QList<QPair<qint64, quint64>> m_behindQueued;
    QHash<QByteArray, QByteArray> m_refusals;
    bool m_runTags = false;
    int m_runNumber = 0;
    int m_pausedRun = 0;
    bool m_startPending = false;
    int m_travelMs = 0;
    double m_moveFrom = 0.0;
    double m_moveTo = 0.0;
    QElapsedTimer m_moveClock;
    qint64 m_moveStartedAt = 0;
    QByteArray m_movingFor;
    qint64 m_stopAnsweredAt = -1;
    qint64 m_stopConfirmedAt = -1;
    qint64 m_echoAnsweredAt = -1;
    // Indices in receivedLines().
    QSet<int> m_stopsAnsweredAtOnce;
    QSet<int> m_echoesAnsweredAtOnce;
    QList<Irregular> m_irregulars;
    qint64 m_withheldAt = -1;
    qint64 m_stopCarriedOutAt = -1;
    qint64 m_outOfTurnAt = -1;
    qint64 m_lateOutAt = -1;
    qint64 m_ponderingUntil = -1;
    int m_lateDelayMs = 0;
};

} // namespace TestSupport
