#include "app/measurement/stand/ResultTimeHandler.h"

namespace Ryn::Stand {

void ResultTimeHandler::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    if (on) {
        m_resumePending = true;
        // Only an open segment is closed: a pause without results in it
        // (off and on again twice) must not open a segment of its own.
        if (m_started && m_segments.size() % 2 == 1)
            m_segments.append({m_lastDeviceTime, m_lastRunTime});
    }
    m_enabled = on;
}

bool ResultTimeHandler::process(qint32 deviceTime, qint32 interval)
{
    if (!m_enabled) {
        m_status = Off;
        return false;
    }
    if (!m_started) {
        m_startTime = deviceTime;
        m_started = true;
        m_resumePending = false;
        m_segments.append({deviceTime, 0});
        m_lastDeviceTime = deviceTime;
        m_lastRunTime = 0;
        return accept(0);
    }
    if (deviceTime < m_startTime) {
        m_status = BeforeStart;
        return false;
    }
    // A late result (the stand's peak line carries an older time) may come
    // first after a resume; it belongs to its own segment and does not open
    // the new one.
    if (m_resumePending && deviceTime > m_lastDeviceTime) {
        const quint32 run = static_cast<quint32>(interval) + m_lastRunTime;
        m_resumePending = false;
        m_segments.append({deviceTime, run});
        m_lastDeviceTime = deviceTime;
        m_lastRunTime = run;
        return accept(run);
    }
    if (deviceTime < m_lastDeviceTime) {
        quint32 run = 0;
        switch (lookUp(deviceTime, &run)) {
        case Lookup::InSegment:
            return accept(run);
        case Lookup::InPause:
            m_status = InPause;
            return false;
        case Lookup::NotFound:
            break;
        }
    }
    m_lastRunTime += static_cast<quint32>(deviceTime) - static_cast<quint32>(m_lastDeviceTime);
    m_lastDeviceTime = deviceTime;
    return accept(m_lastRunTime);
}

void ResultTimeHandler::reset()
{
    m_started = false;
    m_resumePending = false;
    m_lastDeviceTime = 0;
    m_lastRunTime = 0;
    m_resultRunTime = 0;
    m_status = Accepted;
    m_segments.clear();
}

ResultTimeHandler::Lookup ResultTimeHandler::lookUp(qint32 deviceTime, quint32* runTime) const
{
    const int n = m_segments.size();
    for (int i = 0; i < n; ++i) {
        const auto& entry = m_segments.at(i);
        if (entry.first > deviceTime)
            continue;
        if (i + 1 < n && deviceTime >= m_segments.at(i + 1).first)
            continue;
        if (i % 2 == 1) {
            // A segment's closing entry is its last result, not the pause.
            if (deviceTime != entry.first)
                return Lookup::InPause;
            *runTime = entry.second;
            return Lookup::InSegment;
        }
        *runTime = static_cast<quint32>(deviceTime) - static_cast<quint32>(entry.first) + entry.second;
        return Lookup::InSegment;
    }
    return Lookup::NotFound;
}

bool ResultTimeHandler::accept(quint32 runTime)
{
    m_resultRunTime = runTime;
    m_status = Accepted;
    return true;
}

} // namespace Ryn::Stand
