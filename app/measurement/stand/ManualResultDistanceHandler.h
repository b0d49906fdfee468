#pragma once

#include "app/measurement/stand/IManualResultDistanceHandler.h"

namespace Ryn::Stand {

// Counts only the travel while acquiring: the highest device distance is
// followed during pauses too, so a pause's travel is never added later.
class ManualResultDistanceHandler : public IManualResultDistanceHandler
{
public:
    void setEnabled(bool on) override { m_enabled = on; }
    bool process(const Common::Communication::DoubleWithAccuracy& distance) override;
    Common::Communication::DoubleWithAccuracy value() const override { return m_travelled; }
    int status() const override { return m_status; }
    bool isEnabled() const override { return m_enabled; }
    void reset() override;

private:
    int m_status = Accepted;
    bool m_enabled = false;
    quint16 m_maxDecimals = 0;
    Common::Communication::DoubleWithAccuracy m_last;
    Common::Communication::DoubleWithAccuracy m_travelled;
    bool m_initialCaptured = false;
};

} // namespace Ryn::Stand
