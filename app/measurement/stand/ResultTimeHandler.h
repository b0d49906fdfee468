#pragma once

#include "app/measurement/stand/IResultTimeHandler.h"

#include <QPair>
#include <QVector>

namespace Ryn::Stand {

// Run time starts at 0 with the first accepted result, stands still while
// acquisition is off and goes on one sending interval after the last result
// when it is on again. Results older than the newest take their run time from
// the segment they fall in; they never move the newest point.
class ResultTimeHandler : public IResultTimeHandler
{
public:
    void setEnabled(bool on) override;
    bool process(qint32 deviceTime, qint32 interval) override;
    quint32 runTime() const override { return m_resultRunTime; }
    int status() const override { return m_status; }
    qint32 startTime() const override { return m_started ? m_startTime : 0; }
    bool isEnabled() const override { return m_enabled; }
    void reset() override;

private:
    enum class Lookup { NotFound, InSegment, InPause };
    Lookup lookUp(qint32 deviceTime, quint32* runTime) const;
    bool accept(quint32 runTime);

    qint32 m_startTime = 0;
    bool m_started = false;
    bool m_resumePending = false;
    bool m_enabled = false;
    // Even entries open a segment, odd entries close one: (device time, run time).
    QVector<QPair<qint32, quint32>> m_segments;
    qint32 m_lastDeviceTime = 0;
    quint32 m_lastRunTime = 0;
    quint32 m_resultRunTime = 0;
    int m_status = Accepted;
};

} // namespace Ryn::Stand
