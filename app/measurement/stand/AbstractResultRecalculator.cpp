/*
 * Keeps the time and distance last accepted and the status of the record in hand. processTime lets
 * the time handler judge a record and fills the status from it; setAccepted then takes over the
 * handler's run time, so it belongs after processTime for the same record.
 */
#include "app/measurement/stand/AbstractResultRecalculator.h"

#include "common/shell/IInterval.h"

namespace Ryn::Stand {

AbstractResultRecalculator::AbstractResultRecalculator(const Common::IInterval& interval)
    : m_interval(interval)
{
}

void AbstractResultRecalculator::setEnabled(bool on)
{
    m_timeHandler.setEnabled(on);
}

void AbstractResultRecalculator::reset()
{
    // The handler is reset together with the stored values, so that both start the next run
    // afresh.
    m_timeHandler.reset();
    m_time = 0;
    m_distance = {0.0, 0};
    m_status = {};
}

bool AbstractResultRecalculator::processTime(quint32 deviceTime, bool reportPause)
{
    const qint32 device = static_cast<qint32>(deviceTime);
    const bool ok = m_timeHandler.process(device, m_interval.interval());
    // Emptied first, so that codes of the previous record do not linger.
    m_status = {};
    m_status.deviceTime = device;
    m_status.startTime = m_timeHandler.startTime();
    switch (m_timeHandler.status()) {
    case IResultTimeHandler::BeforeStart:
        addCode(RecalculationStatus::BeforeStart);
        break;
    case IResultTimeHandler::Off:
        addCode(RecalculationStatus::AcquisitionOff);
        break;
    case IResultTimeHandler::InPause:
        // The caller chooses whether a pause is noted in the status; the return value is the same
        // either way.
        if (reportPause)
            addCode(RecalculationStatus::InPause);
        break;
    default:
        break;
    }
    return ok;
}

void AbstractResultRecalculator::setAccepted(const Common::Communication::DoubleWithAccuracy& distance)
{
    m_time = m_timeHandler.runTime();
    m_distance = distance;
}

} // namespace Ryn::Stand
