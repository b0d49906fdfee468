#pragma once

#include "app/communication/codec/IStandInfoGetter.h"

namespace Ryn {

// Keeps the limits of the last stand that reported its identity.
class LastStandInfoGetter : public IStandInfoGetter {
public:
    StandInfo standInfo() const override;
    void setStandInfo(const StandInfo& info);

private:
    StandInfo m_info;
};

} // namespace Ryn
