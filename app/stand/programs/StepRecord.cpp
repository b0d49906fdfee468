/*
 * Tags a step with its family and compares records by that tag.
 */
#include "app/stand/programs/StepRecord.h"

namespace Ryn::Stand {

StepRecord::StepRecord(const NormalStep& step)
    : m_isNormal(true)
    , m_normal(step)
{
}

StepRecord::StepRecord(const AdvancedStep& step)
    : m_isNormal(false)
    , m_advanced(step)
{
}

bool StepRecord::operator==(const StepRecord& other) const
{
    // Past this check the flags agree, so one side's flag picks the member for both.
    if (!sameKind(other))
        return false;
    return m_isNormal ? m_normal == other.m_normal : m_advanced == other.m_advanced;
}

} // namespace Ryn::Stand
