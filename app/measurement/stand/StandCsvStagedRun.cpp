/*
 * Collects a file's rows, marks and run context, and hands them to the live run in one call of
 * commitTo.
 */
#include "app/measurement/stand/StandCsvStagedRun.h"

namespace Ryn::Stand::CSV {

void StagedRun::append(int time, const Common::Communication::DoubleWithAccuracy& force,
                       const Common::Communication::DoubleWithAccuracy& position,
                       const Common::Communication::DoubleWithAccuracy& distance)
{
    m_rows.append(time, force, position, distance);
}

void StagedRun::markSpecial(int row)
{
    m_marked.append(row);
}

void StagedRun::setContext(const RunContext::RunContext& record)
{
    m_context = record;
}

void StagedRun::commitTo(StandRunData& run,
                         Common::IRunContextSetter<RunContext::RunContext>& runContext)
{
    // Rows go first: replacing them drops the run's old marks, and markSpecial ignores a row the
    // table does not have yet.
    run.replaceRowsWith(m_rows);
    if (m_context)
        runContext.setContext(*m_context);
    for (const int row : m_marked)
        run.markSpecial(row);
}

} // namespace Ryn::Stand::CSV
