#include "app/measurement/stand/RefusalEpisode.h"

#include "app/measurement/stand/ResultRecalculationStatusHandler.h"

namespace Ryn::Stand {

RefusalEpisode::RefusalEpisode(Common::IMessageBoxQueue& queue, int tellAfterMs) : m_queue(queue)
{
    m_lasted.setSingleShot(true);
    m_lasted.setInterval(tellAfterMs);
    QObject::connect(&m_lasted, &QTimer::timeout, &m_lasted, [this] { handle(Event::Lasted, {}); });
}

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
    const bool same = m_phase != Phase::Quiet && problemsOf(status) == problemsOf(m_first);
    handle(same ? Event::Refused : Event::RefusedOtherwise, status);
}

void RefusalEpisode::handle(Event event, const RecalculationStatus& status)
{
    switch (m_phase) {
    case Phase::Quiet:
        if (event == Event::Refused || event == Event::RefusedOtherwise)
            begin(status);
        return;
    case Phase::Refusing:
    case Phase::Told:
        switch (event) {
        case Event::Refused:
            ++m_leftOut;
            return;
        case Event::Lasted:
            if (m_phase == Phase::Refusing) {
                tell();
                m_phase = Phase::Told;
            }
            return;
        case Event::RefusedOtherwise:
        case Event::Accepted:
        case Event::AcquisitionSwitched:
            if (m_phase == Phase::Refusing)
                tell();
            m_lasted.stop();
            m_phase = Phase::Quiet;
            if (event == Event::RefusedOtherwise)
                begin(status);
            return;
        }
        return;
    }
}

void RefusalEpisode::begin(const RecalculationStatus& status)
{
    if (problemsOf(status).isEmpty())
        return;
    m_first = status;
    m_leftOut = 1;
    m_phase = Phase::Refusing;
    m_lasted.start();
}

void RefusalEpisode::tell()
{
    ResultRecalculationStatusHandler(m_queue).handle(m_first, m_leftOut);
}

} // namespace Ryn::Stand
