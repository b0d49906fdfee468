#pragma once

#include "app/measurement/StandRunContextValue.h"
#include "common/data/runcontext/DefaultValProvider.h"

namespace Ryn::Stand::RunContext {

// The translated default texts of the text values.
class DefaultValHandler : public Common::RunContext::DefaultValProvider<RunContextValue>
{
protected:
    QMap<RunContextValue, QString> enumDefaults() const override;
};

} // namespace Ryn::Stand::RunContext
