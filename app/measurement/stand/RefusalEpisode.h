#pragma once

#include "app/measurement/stand/RecalculationStatus.h"

#include <QTimer>

namespace Common {
class IMessageBoxQueue;
}

namespace Ryn::Stand {

// Refused results are told once a problem episode: while results are refused
// for the same problems, they are counted, and one box tells the problems
// (with the first refused result's times) and how many results were left
// out. It opens when the episode ends (a result taken, another problem, or
// acquisition switched on or off), or once it has lasted a while: a stand
// whose stream clock restarted refuses every result until the recording
// stops, and the user must not watch the rows stop with no word. Refusals
// after that box are counted silently until the episode ends. One box for
// each refusal would block the window result after result.
class RefusalEpisode
{
public:
    enum class Phase {
        Quiet,
        Refusing,  // counted, not yet told
        Told,      // told while it goes on
    };
    enum class Event {
        Refused,          // for the problems of the open episode, or the first
        RefusedOtherwise, // for other problems, or for none worth a word
        Accepted,
        AcquisitionSwitched,
        Lasted,           // the episode has gone on for tellAfterMs
    };
    static constexpr int kTellAfterMs = 1000;

    explicit RefusalEpisode(Common::IMessageBoxQueue& queue, int tellAfterMs = kTellAfterMs);

    void refused(const RecalculationStatus& status);
    void accepted() { handle(Event::Accepted, {}); }
    void acquisitionSwitched() { handle(Event::AcquisitionSwitched, {}); }
    Phase phase() const { return m_phase; }

private:
    void handle(Event event, const RecalculationStatus& status);
    void begin(const RecalculationStatus& status);
    void tell();

    Common::IMessageBoxQueue& m_queue;
    Phase m_phase = Phase::Quiet;
    RecalculationStatus m_first;
    int m_leftOut = 0;
    QTimer m_lasted;
};

} // namespace Ryn::Stand
