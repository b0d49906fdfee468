#include "app/measurement/stand/ManualStartCleaner.h"

#include "app/measurement/stand/ResultHandlers.h"

namespace Ryn::Stand {

ManualStartCleaner::ManualStartCleaner(ResultHandlers& recalculators,
                                       Common::IDataCleaner& askCleaner)
    : m_recalculators(recalculators)
    , m_askCleaner(askCleaner)
{
}

bool ManualStartCleaner::clear()
{
    if (m_recalculators.authorship().manualRecordingGoesOn())
        return true;
    if (!m_askCleaner.clear())
        return false;
    // Rows of an empty file are not cleared: the recording takes the run.
    m_recalculators.manualRecordingStarted();
    return true;
}

} // namespace Ryn::Stand
