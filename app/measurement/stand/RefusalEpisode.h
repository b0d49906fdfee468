#pragma once

#include "app/measurement/stand/RecalculationStatus.h"

namespace Common {
class IMessageBoxQueue;
}

namespace Ryn::Stand {

// Refused results are told once a problem episode: while results are refused
// for the same problems, they are counted, and one box tells the problems
// (with the first refused result's times) and how many results were left
// out, once the episode ends: a result taken, another problem, or acquisition
// switched on or off. A box opened at the first refusal could not count the
// later ones, and one for each would block the window result after result.
class RefusalEpisode
{
public:
    enum class Phase { Quiet, Refusing };
    enum class Event {
        Refused,          // for the problems of the open episode, or the first
        RefusedOtherwise, // for other problems, or for none worth a word
        Accepted,
        AcquisitionSwitched,
    };

    explicit RefusalEpisode(Common::IMessageBoxQueue& queue);

    void refused(const RecalculationStatus& status);
    void accepted() { handle(Event::Accepted, {}); }
    void acquisitionSwitched() { handle(Event::AcquisitionSwitched, {}); }
    Phase phase() const { return m_phase; }

private:
    void handle(Event event, const RecalculationStatus& status);
    void tell();

    Common::IMessageBoxQueue& m_queue;
    Phase m_phase = Phase::Quiet;
    RecalculationStatus m_first;
    int m_leftOut = 0;
};

} // namespace Ryn::Stand
