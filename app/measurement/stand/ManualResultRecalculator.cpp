/*
 * Accepts a result only when the time base and the distance handler both do, and collects the
 * reasons of both when they don't.
 */
#include "app/measurement/stand/ManualResultRecalculator.h"

namespace Ryn::Stand {

void ManualResultRecalculator::setEnabled(bool on)
{
    AbstractResultRecalculator::setEnabled(on);
    m_distanceHandler.setEnabled(on);
}

bool ManualResultRecalculator::recalculate(quint32 deviceTime,
                                           const Common::Communication::DoubleWithAccuracy& distance)
{
    // Both run even if the first refuses: the distance has to be followed in a pause. After an
    // accepted 10, a paused 14 and then 16, the travel grows by 2, not 6. The time goes first, as
    // it starts the status that addCode() then extends.
    const bool timeOk = processTime(deviceTime, true);
    const bool distanceOk = m_distanceHandler.process(distance);
    switch (m_distanceHandler.status()) {
    case IManualResultDistanceHandler::Smaller:
        addCode(RecalculationStatus::DistanceBack);
        break;
    case IManualResultDistanceHandler::Off:
        addCode(RecalculationStatus::AcquisitionOff);
        break;
    default:
        break;
    }
    if (!timeOk || !distanceOk)
        return false;
    setAccepted(m_distanceHandler.value());
    return true;
}

void ManualResultRecalculator::reset()
{
    AbstractResultRecalculator::reset();
    m_distanceHandler.reset();
}

} // namespace Ryn::Stand
