/*
 * Ties the stand's record, print flags and peak index to the shared load, setup and retranslation
 * code.
 */
#include "app/measurement/TsvRunContext.h"

#include "common/data/runcontext/RunContextStore.h"

namespace Ryn::Stand {

TsvRunContext::TsvRunContext() = default;

void TsvRunContext::load()
{
    Common::RunContext::loadRunContext(m_handler, m_info, m_checked, &m_defaults);
    // Comes after the load, so that the follower meets the loaded texts and not a blank record.
    m_defaultTexts.remember();
}

void TsvRunContext::retranslate()
{
    m_defaultTexts.retranslate();
}

void TsvRunContext::setup()
{
    Common::RunContext::setupRunContext(m_handler, m_checked, m_pdfInfo, m_info);
}

int TsvRunContext::peakIndex() const
{
    return m_record.peakIndex;
}

void TsvRunContext::setPeakIndex(int index)
{
    // The index is kept as given, with no range check against the run's results.
    m_record.peakIndex = index;
}

void TsvRunContext::clearPeakIndex()
{
    m_record.peakIndex = -1;
}

void TsvRunContext::setContext(const RunContext::RunContext& record)
{
    // Replaces the peak index too: a record with -1 unmarks the peak.
    m_record = record;
}

RunContext::RunContext TsvRunContext::context() const
{
    return m_record;
}

QSet<RunContext::RunContextValue> TsvRunContext::pdfSettings() const
{
    return m_printed;
}

} // namespace Ryn::Stand
