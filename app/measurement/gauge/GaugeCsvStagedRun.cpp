/*
 * Buffers a file's rows and metadata, then hands both over.
 */
#include "app/measurement/gauge/GaugeCsvStagedRun.h"

namespace Ryn::Fg::CSV {

void StagedRun::appendForce(int interval, double force)
{
    m_rows.appendForce(interval, force);
}

void StagedRun::setContext(const RunContext::Context& record)
{
    m_context = record;
}

void StagedRun::commitTo(RunData& run,
                         Common::IRunContextSetter<RunContext::Context>& runContext)
{
    // This empties m_rows, so a second commit would leave the run without rows.
    run.replaceRowsWith(m_rows);
    if (m_context)
        runContext.setContext(*m_context);
}

} // namespace Ryn::Fg::CSV
