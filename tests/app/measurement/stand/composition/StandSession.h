#pragma once

#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/controllers/LinkReleasePreparer.h"
#include "app/communication/firmwareui/FirmwareUploadHandler.h"
#include "app/shell/ConnectedDeviceType.h"
#include "app/shell/context/MainWindowBehaviourController.h"
#include "app/shell/handlers/ErrorHandler.h"
#include "app/shell/window/StopKeyFilter.h"
#include "tests/app/measurement/stand/composition/ShellPages.h"
#include "tests/app/measurement/stand/composition/StandViewBench.h"
#include "tests/support/RecordingFirmwareBoxes.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>

class ManualSessionSteps;

// A user's session on the stand page against a simulated stand whose
// crosshead moves over time, played step by step from words such as
// "start", "target150", "lose:StopSending", "wait120", "heard:Stop2" (see play()), with
// the page's and the stand's invariants checked after every step and, for
// the state text, all along ("aheadgo300", "aheadkept300": a close or a new
// search, its stop ahead of the question, answered Yes or No 300 ms later;
// "behind:SetPosition900": the next target refused 900 ms later, out of its
// turn; "ponder:GetProfile150": the next profile read answered 150 ms later,
// holding back no other output; "listen40": the controller's manual stream asked for from Ready by
// a caller other than the manual page).
// The first broken invariant is kept in violation(), with the wire around it.
class StandSession
{
    // The manual page's steps and invariants, in a file of their own.
    friend class ManualSessionSteps;

public:
    struct Setup
    {
        int runLength = 30;   // result lines of a run
        int travelMs = 400;   // how long each move of the crosshead takes
        // The stand's first connection: no choice saved, the page opens on
        // the manual page and no program's profiles are read yet.
        bool firstConnection = false;
    };

    explicit StandSession(const Setup& setup);
    ~StandSession();
    StandSession(const StandSession&) = delete;
    StandSession& operator=(const StandSession&) = delete;

    // Connects with the program page shown; false when the stand never became ready.
    bool open();
    // One step; false when it is no step of a session.
    bool play(const QString& token);
    // Waits until every operation has ended, then checks what a page at rest shows.
    void settle();
    bool connected() const { return m_linkUp; }

    QString violation() const { return m_violation; }
    // The states the checker's later invariants judge that this session
    // reached ("n:start", "q:from run" ...), each once, for the long run's
    // figures: a chain that never gets there judges nothing.
    QStringList reached() const { return m_reached; }
    // How many steps and stops were played, for the long run's figures.
    int steps() const { return m_steps; }

    // The reply time the session's stand controller waits.
    static int replyMs();
    // How soon Stop() must be on the wire after a press.
    static int stopBoundMs();
    // How long the firmware transfer waits for the user to start it on the stand.
    static int firmwareSignMs();

private:
    // What a stop press asks of the controller: stop() (a Stop() when the
    // stand may move or a run is under way), forceStop() (a Stop() always),
    // or the release before the link goes (a Stop() always).
    enum class StopKind { Plain, Force, Release };
    // `press` tells whether the user could press it; `offered`: the page
    // offers this control here (the emergency tool only on the manual page).
    void pressStop(const std::function<bool()>& press, StopKind kind, bool offered = true);
    // Whether the press's stop must put Stop() on the wire.
    bool stopOwed(StopKind kind, bool moving) const;
    // The program's own write time of wire line `index` (ms since the epoch,
    // from the communication log), or -1 when the log has none.
    qint64 writtenAt(int index);
    // The program's log since the last call: its writes and the refusals it read.
    void drainLog();
    // Whether wire line `index` was on its way at `wall`: written by then,
    // or written again after a silence, its first write by then.
    bool onItsWayAt(int index, qint64 wall);
    // The longest wait for a processor of the threads on a stop's path (the
    // window's and the engine's) since `from`, never more than `elapsedMs`.
    qint64 starvedSince(const QPair<qint64, qint64>& from, qint64 elapsedMs) const;
    QPair<qint64, qint64> pathWaits() const;
    // Disconnect: the release's stop, then the link goes. `afterAhead`: a
    // stop ahead of the question went out already (a close, a new search),
    // and the release asks for none of its own while that one holds.
    void release(bool afterAhead = false);
    // A close or a new search: the stop ahead of its question, the question
    // answered after `waitMs`: Yes lets the link go, No keeps it.
    void stopAheadThen(bool letGo, int waitMs);
    bool aheadStopOnItsWay() const;
    // (n) What the user sees of a press: the wire, the boxes, the state.
    struct Seen
    {
        int wire = 0;
        int boxes = 0;
        QString text;
        quint32 states = 0;
        bool startEnabled = false;
    };
    Seen seen() const;
    bool changedSince(const Seen& before) const;
    // (n) An enabled Start, Stop or Reset, pressed, sends something, tells
    // something, or changes what the page shows.
    void checkPressAnswered(const QString& control, const Seen& before);
    // (o) The stand let go streams no more, or was asked to end its stream.
    void checkStreamEnded(const QString& how);
    // (p) A crosshead that moves on after a connection's opening stop: the
    // stop was written again, or the user told.
    void checkOpening(int wireFrom, int boxesFrom);
    // (q) At rest after a refused or unanswered reset, the page, the motion
    // and run tables and the stand agree.
    void checkAfterFailedReset();
    void pressReset(const std::function<bool()>& press);
    void checkResetCarriedOut();
    bool sentElsewhereBeforePress() const;
    // (w) A refusal the stand sends out of its turn is told.
    void checkRefusalsBehindTold();
    // (y) The controller's manual start asked for from Ready by a caller
    // other than the manual page.
    void listenFromReady(int interval);
    // The link goes: refusals not yet judged were read by a link let go.
    void forgetUnreadRefusals();
    // (r) The stop key through the window's key filter: a press and its
    // release, or (`held`) a press the keyboard repeats before the release.
    void pressStopKey(bool held);
    void reach(const QString& what);
    // The firmware page over the live link: Upload, then the user gives up
    // the wait for the stand (0: Escape once the transfer waits; 1: the
    // force stop at once).
    void uploadFirmware(int variant);
    // (k) A stop not confirmed before the link goes is told; a refused one
    // names the stand's answer. `family` is the message's first words.
    void checkStopTold(int boxesFrom, int wireFrom, const QString& family, const QString& what);
    // Whether the stand refused a Stop() written since `wireFrom` within a
    // reply time, where the program could take the refusal for its answer.
    bool stopRefusedInTime(int wireFrom) const;
    // Whether an "OK" at `answeredAt` may be taken for an answer the stand
    // kept back.
    bool overtookAnUnreadAnswer(qint64 answeredAt) const;
    bool mistakableOk(qint64 answeredAt) const;
    // Whether an answer the stand gave otherwise may still be owed at
    // `atMs`: until its command's tries have had their reply times and as
    // long again, from each write of it.
    bool answerMayBeOwedAt(qint64 atMs) const;
    // Whether the stand confirms no Stop(): it refuses every one, or answers nothing.
    bool stopsUnconfirmed() const { return m_refusedStop || m_silent; }
    // A late "OK" went out since `fromMs` (a stop's own, or another
    // command's: answers carry no id) and the crosshead is at rest: taken
    // for a release's stop, rightly.
    bool lateOkConfirmsSince(qint64 fromMs) const;
    bool sentSince(int from, const QByteArray& line) const;
    // When `line` was first written since line `from`; -1: not since.
    qint64 firstSentSince(int from, const QByteArray& line) const;
    // The stand's firmware transfer has the link (it set the upload's baud rate).
    bool transferHoldsTheLink() const;
    void reconnect();
    void cutLink();
    void onLine(const QByteArray& line);
    void askAgain();
    // The user asked again: what moves may go out (the lines before were judged).
    void liftBarrier() { m_stopFrom = -1; }
    void checkBarrier();
    void checkRuns();
    void checkState();
    // Notes when the page's "may move" began.
    void noteMayMove();
    void checkStopSettled();
    // Follows the stop under way ("Force stopping", a run's stopping) to its
    // end, where (m) judges one taken as confirmed.
    void followStop();
    void checkStopConfirmed();
    void checkOperationGoesOn();
    // The controller waits for the stand: a connection, a load or upload, a
    // stop, a run's start or reset, the manual stream's start or end.
    bool operationUnderWay() const;
    // (d) The command an operation under way waits for ends within its tries.
    void checkCommandEnds(const QString& why, qint64 now);
    bool atRest(QString* why) const;
    void checkProfileShown();
    void fail(const QString& invariant, const QString& what);
public:
    // The wire's lines from `from` on (the last 16 when negative), with their times.
    QString wire(int from = -1) const;
    // The page's rows, as force@time.
    QString rows() const;

private:
    TestSupport::SimulatedStand& sim() { return m_view->device(); }
    const TestSupport::SimulatedStand& sim() const { return m_view->device(); }
    Ryn::Stand::HLStandController& stand() { return m_view->stand.controller; }
    const Ryn::Stand::HLStandController& stand() const { return m_view->stand.controller; }
    bool manualPage() const;
    // Where the page and its tables are, in words: "Ready over a paused run".
    QString phase() const;
    // The box's value after Enter; none when the user could not type there.
    std::optional<double> typeAndEnter(const char* box, int value);

    Setup m_setup;
    std::unique_ptr<StandViewBench> m_view;
    // The Search and configuration pages on the same stand controller.
    std::unique_ptr<ShellPages> m_pages;
    Ryn::HLForcemeterController m_gauge;
    std::unique_ptr<Ryn::LinkReleasePreparer> m_release;
    // The wire line of the last stop ahead of a question, or -1, and the
    // stop presses then.
    int m_aheadStopLine = -1;
    int m_stopPressesAtAhead = 0;
    // What the shell shows of a failed stop, into the page's recorded boxes.
    std::unique_ptr<Ryn::ErrorHandler> m_told;
    Ryn::ConnectedDeviceType m_deviceType;
    TestSupport::RecordingFirmwareBoxes m_firmwareBoxes;
    std::unique_ptr<Ryn::FirmwareUploadHandler> m_firmware;
    // The main window's controller and its stop key filter on the application.
    std::unique_ptr<Ryn::MainWindowBehaviourController> m_window;
    std::unique_ptr<Ryn::StopKeyFilter> m_stopKey;
    std::unique_ptr<ManualSessionSteps> m_manual;
    // The key events' time stamps (ms).
    ulong m_keyClock = 1;
    // A stop key press under way: (a)'s failures are the key's.
    bool m_keyPress = false;
    // The page and the stand when the last reset was pressed, and whether
    // one failed since the page was last at rest.
    QString m_resetFrom;
    bool m_resetFailed = false;
    QStringList m_reached;
    QTemporaryDir m_files;
    QTimer m_watch;
    QElapsedTimer m_clock;
    bool m_linkUp = false;
    bool m_cutOnNext = false;
    bool m_silent = false;
    bool m_refusedStop = false;
    // The configuration page is shown in the stand page's place.
    bool m_configShown = false;
    QByteArray m_cutName;
    int m_uploads = 0;
    int m_steps = 0;
    // The wire's length as this step and the one before began.
    int m_stepWire = 0;
    int m_previousStepWire = 0;
    // Wire index of the last stop's press; its Stop() is the first after it.
    int m_stopFrom = -1;
    qint64 m_stopPressedAt = 0;
    // The press on the program's clock (ms since the epoch).
    qint64 m_stopPressedWall = 0;
    // When the window's thread had handled the press.
    qint64 m_stopHandledWall = -1;
    // When the stand last answered a Stop() at once, as checkStopSettled()
    // last saw it, with the path's waits then; and when the page last knew
    // the crosshead at rest or a stop failed (both on the stand's clock).
    qint64 m_stopAnswerSeen = -1;
    QPair<qint64, qint64> m_waitsAtStopAnswer;
    qint64 m_stopEndedAt = -1;
    // The last FindHomePos() or Reset() written, and the last time the page
    // showed a run running: a run confirmed since replaces that motion.
    qint64 m_elsewhereWrittenAt = -1;
    qint64 m_runShownAt = -1;
    // Since when the page has held, without a break, that the crosshead may
    // move (-1: it holds it at rest).
    qint64 m_mayMoveSince = -1;
    // A stop under way, and whether the page told it failed.
    bool m_stopUnderWay = false;
    bool m_stopFailed = false;
    // The program's clock less the stand's.
    qint64 m_clockOffset = 0;
    // The program's writes (ms since the epoch, line), from its log.
    QList<QPair<qint64, QByteArray>> m_writes;
    // When the program read each refusal (the stand's clock), from its log,
    // and the part of a line it has read so far.
    QList<qint64> m_refusalsRead;
    QByteArray m_readTail;
    qint64 m_engineThread = 0;
    qint64 m_engineWaitAtPress = 0;
    qint64 m_windowThread = 0;
    // Whether the last start the user gave resumes a paused run.
    bool m_startResumes = false;
    // How often the controller sent the crosshead elsewhere (took a step).
    int m_sentElsewhere = 0;
    // Wire lines before this one were checked against the stop.
    int m_barrierChecked = 0;
    // The last of the manual panel's entries: "target" or "speed".
    QString m_lastAsk;
    double m_speedAsked = 0;
    // The target the user typed since the crosshead was last sent elsewhere
    // or stopped.
    std::optional<double> m_typedPlace;
    // The place a step has just voided: a write of it on its way when the
    // step was played reaches the stand ahead of what the step sends.
    std::optional<double> m_typedBeforeVoid;
    // Errors the controller reported since the manual page was left.
    int m_errors = 0;
    int m_errorsAtLeave = 0;
    // Errors when the page last showed a profile known to the program.
    int m_errorsWhenKnown = 0;
    // When the manual page was last left, on the stand's clock.
    qint64 m_leftManualAt = -1000000;
    qint64 m_leftManualWall = 0;
    // The engine's thread's wait for a processor when the page was left.
    qint64 m_engineWaitAtLeave = 0;
    QString m_violation;
    QStringList m_played;
    // Since when an operation under way has written nothing (the stand's
    // clock, -1 at rest), the wire's length then and the path's waits.
    qint64 m_busySince = -1;
    int m_busyLines = 0;
    QPair<qint64, qint64> m_waitsAtBusy;
    // Since when the page is busy (-1 at rest); the wire's length at the
    // user's last step; the command the page waits for (its first write's
    // index), since when it is judged and the path's waits then.
    qint64 m_busyBegan = -1;
    int m_askedWire = 0;
    // When the stops were pressed (the stand's clock).
    QList<qint64> m_stopPresses;
    int m_commandFirst = -1;
    qint64 m_commandSince = -1;
    QPair<qint64, qint64> m_waitsAtCommand;
    // When the stand's refusals and its last run's end went out (its clock).
    QList<qint64> m_refusalsOut;
    // When the stand refused anything, whatever its error (its clock).
    QList<qint64> m_errorsOut;
    qint64 m_runEndOutAt = -1;
    // When a command that moves the crosshead was last written, and when a
    // reset was last pressed (the stand's clock).
    qint64 m_moveWrittenAt = -1;
    // Each refusal the stand sent out of its turn: when, the boxes then, and
    // whether the link was up to read it.
    struct BehindRefusal
    {
        qint64 writtenAt = -1;
        qint64 outAt = -1;
        int boxesFrom = 0;
        bool linkUp = false;
        bool judged = false;
    };
    QList<BehindRefusal> m_behindJudged;
    // When a stop's failure was told (the stand's clock).
    QList<qint64> m_stopFailures;
    qint64 m_resetPressedAt = -1;
    // The last reset the page took, until judged (z): the wire's length,
    // the errors told and the connection at its press, when and from where.
    struct ResetPress
    {
        int lineFrom = -1;
        int errors = 0;
        int connection = 0;
        qint64 atMs = -1;
        QString from;
    };
    ResetPress m_resetPress;
    int m_connections = 0;
    // The stand's answers with their times, by hand only (MORVANE_STAND_WIRE).
    QList<QPair<qint64, QByteArray>> m_answers;
};
