/*
 * Ties the gauge's record and print flags to the shared load, setup and retranslation code.
 */
#include "app/measurement/TfRunContext.h"

#include "common/data/runcontext/RunContextStore.h"

namespace Ryn {

TfRunContext::TfRunContext() = default;

void TfRunContext::load()
{
    Common::RunContext::loadRunContext(m_handler, m_info, m_checked, &m_defaults);
    // Comes after the load, so that the follower meets the loaded texts and not a blank record.
    m_defaultTexts.remember();
}

void TfRunContext::retranslate()
{
    m_defaultTexts.retranslate();
}

void TfRunContext::setup()
{
    Common::RunContext::setupRunContext(m_handler, m_checked, m_pdfInfo, m_info);
}

void TfRunContext::setContext(const Fg::RunContext::Context& record)
{
    // Assigns into the same member, so the pointer in m_handler stays valid.
    m_record = record;
}

Fg::RunContext::Context TfRunContext::context() const
{
    return m_record;
}

QSet<Fg::RunContext::ContextValue> TfRunContext::pdfSettings() const
{
    return m_printed;
}

} // namespace Ryn
