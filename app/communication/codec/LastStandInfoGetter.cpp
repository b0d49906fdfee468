/*
 * Holds one StandInfo, which keeps the struct's defaults until setStandInfo() replaces it.
 */
#include "app/communication/codec/LastStandInfoGetter.h"

namespace Ryn {

StandInfo LastStandInfoGetter::standInfo() const
{
    return m_info;
}

void LastStandInfoGetter::setStandInfo(const StandInfo& info)
{
    m_info = info;
}

} // namespace Ryn
