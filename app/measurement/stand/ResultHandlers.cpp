#include "app/measurement/stand/ResultHandlers.h"

namespace Ryn::Stand {

ResultHandlers::ResultHandlers(const Common::IInterval& interval)
    : m_manual(interval)
    , m_profile(interval)
{
}

IResultRecalculator& ResultHandlers::current()
{
    if (m_manualActive)
        return m_manual;
    return m_profile;
}

void ResultHandlers::reset()
{
    m_manual.reset();
    m_profile.reset();
}

void ResultHandlers::stopAcquisition()
{
    m_manual.setEnabled(false);
    m_profile.setEnabled(false);
}

} // namespace Ryn::Stand
