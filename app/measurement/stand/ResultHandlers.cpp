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

void ResultHandlers::onRowWritten()
{
    m_authorship.handle(m_manualActive ? RunAuthorship::Event::ManualRow
                                       : RunAuthorship::Event::ProgramRow);
}

void ResultHandlers::setManual(bool manual)
{
    if (m_manualActive && !manual)
        m_authorship.handle(RunAuthorship::Event::ManualLeft);
    m_manualActive = manual;
}

void ResultHandlers::reset()
{
    m_manual.reset();
    m_profile.reset();
    m_authorship.handle(RunAuthorship::Event::Cleared);
}

void ResultHandlers::onFileLoaded()
{
    stopAcquisition();
    m_authorship.handle(RunAuthorship::Event::FileLoaded);
}

void ResultHandlers::stopAcquisition()
{
    m_manual.setEnabled(false);
    m_profile.setEnabled(false);
}

} // namespace Ryn::Stand
