/*
 * Reads a stand file by passing the stored loading context and the caller's receivers for rows,
 * marks, run context and units to loadCsv, whose result it returns.
 */
#include "app/measurement/stand/StandCsvLoader.h"

#include "app/measurement/stand/LoadStandCsv.h"

namespace Ryn::Stand::CSV {

Loader::Loader(const Common::CSV::LoadingContext& context)
    : m_context(context)
{
}

bool Loader::load(IRunDataAppendable& appendable, ISpecialMarkable& markable,
                  Common::IRunContextSetter<RunContext::RunContext>& runContext,
                  UnitSystem* fileUnits)
{
    return loadCsv(m_context, appendable, markable, runContext, fileUnits);
}

} // namespace Ryn::Stand::CSV
