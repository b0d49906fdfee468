#include "app/measurement/stand/RefusalEpisode.h"

#include "app/measurement/stand/ResultRecalculationStatusHandler.h"

namespace Ryn::Stand {

RefusalEpisode::RefusalEpisode(Common::IMessageBoxQueue& queue) : m_queue(queue) {}

namespace {

// The problems worth a word: acquisition off is dropped without one.
QSet<int> problemsOf(const RecalculationStatus& status)
{
    QSet<int> problems = status.codes;
    problems.remove(RecalculationStatus::AcquisitionOff);
    return problems;
}

} // namespace

void RefusalEpisode::refused(const RecalculationStatus& status)
{
    const bool same = m_phase == Phase::Refusing && problemsOf(status) == problemsOf(m_first);
    handle(same ? Event::Refused : Event::RefusedOtherwise, status);
}

void RefusalEpisode::handle(Event event, const RecalculationStatus& status)
{
    switch (m_phase) {
    case Phase::Quiet:
        switch (event) {
        case Event::Refused:
        case Event::RefusedOtherwise:
            if (problemsOf(status).isEmpty())
                return;
            m_first = status;
            m_leftOut = 1;
            m_phase = Phase::Refusing;
            return;
        case Event::Accepted:
        case Event::AcquisitionSwitched:
            return;
        }
        return;
    case Phase::Refusing:
        switch (event) {
        case Event::Refused:
            ++m_leftOut;
            return;
        case Event::RefusedOtherwise:
            tell();
            m_phase = Phase::Quiet;
            handle(Event::RefusedOtherwise, status);
            return;
        case Event::Accepted:
        case Event::AcquisitionSwitched:
            tell();
            m_phase = Phase::Quiet;
            return;
        }
        return;
    }
}

void RefusalEpisode::tell()
{
    ResultRecalculationStatusHandler(m_queue).handle(m_first, m_leftOut);
}

} // namespace Ryn::Stand
