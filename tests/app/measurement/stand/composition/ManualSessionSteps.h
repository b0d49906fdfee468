#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVector>

#include <optional>
#include <string>

#include <rapidcheck.h>

class StandSession;

// The manual page's part of a stand session: its own steps and what the
// checker judges of a manual recording, beside StandSession's.
//
// Steps: "restart" (the stand restarts its manual stream, its clock and
// distance from the start again, as a stand that was reset behind the
// program's back); "start0" (in StandSession: Start, the clear question
// answered No); "disconnectno" (Disconnect, and when the stand did not
// confirm the release's stop, No to letting it go: the user stays
// connected). Every other question is answered Yes.
//
// Invariants: (s) one run per recording: a manual recording's row goes only
// into a run that holds nothing but that recording's rows (a recording is a
// stay on the manual page; a program run's rows, an earlier stay's rows are
// another's); (t) at most one queued box per problem episode: two boxes
// telling the same refused results' problems have a result taken, an
// acquisition switched or the program changed between them; (u) no move to
// a target the stand did not take: a target typed while the controller
// could not send it (a force stop on its way, no manual mode) never goes out
// later, with a speed or otherwise, unless typed again; (v) "Stand may be
// moving" in manual mode as in Ready: while the crosshead drives for a
// target, homing or a return, the page does not say it listens; (x) never
// let go after a refused stop without the user's word: a release whose stop
// the stand did not confirm asks before the link goes, and No keeps it.
class ManualSessionSteps
{
public:
    explicit ManualSessionSteps(StandSession& session);
    ~ManualSessionSteps();
    ManualSessionSteps(const ManualSessionSteps&) = delete;
    ManualSessionSteps& operator=(const ManualSessionSteps&) = delete;

    // Before StandSession plays a step of its own.
    void stepBegins(const QString& word, int value);
    // One of this file's steps; false when the word is none of them.
    bool play(const QString& word, int value);

    // The generator's manual steps and chains, each from a connected stand.
    static rc::Gen<std::string> steps();

private:
    enum Owner { Program = -1, File = -2 };
    void onRowsInserted(int first, int last);
    void onRowsRemoved(int first, int last);
    void onRunningChanged(bool running);
    void onAppChanged();
    void onLine(const QByteArray& line);
    void checkMayBeMoving();
    // Disconnect with No to letting an unstopped stand go.
    void disconnectKept();
    // New boxes of the page's queue, judged by (t) against the results
    // taken and acquisition switches so far.
    void takeBoxes();
    // (t) An episode that lasts is told while it goes on.
    void checkEpisodeTold();
    void episodeEnds();
    QString ownersText() const;

    StandSession& m_session;
    QObject m_context;
    // Who made each row of the run: a stay on the manual page (its number),
    // a program run or a file.
    QVector<int> m_owners;
    int m_stay = 0;
    bool m_onManual = false;
    // Clear questions asked during the current stay, and how answered.
    QStringList m_questions;
    int m_boxesSeen = 0;
    // (t): results taken, acquisition switches and program changes so far;
    // the queue's boxes judged, and the last refusal box's problems with
    // the count when it was queued.
    int m_episodeEnds = 0;
    bool m_running = false;
    int m_queueSeen = 0;
    QString m_lastProblems;
    int m_lastEnds = -1;
    // When the stand sent each result line while the page recorded, and how
    // many it had sent when the last episode ended.
    QList<qint64> m_resultsSentAt;
    int m_sentAtEnd = 0;
    // (u): the target typed that the controller could not send.
    std::optional<double> m_untaken;
    QString m_untakenWhen;
    QString m_word;
};
