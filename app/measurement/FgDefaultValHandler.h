#pragma once

#include "app/measurement/FgContextValue.h"
#include "common/data/runcontext/DefaultValProvider.h"

namespace Ryn::Fg::RunContext {

// The translated default texts of the text values.
class DefaultValHandler : public Common::RunContext::DefaultValProvider<ContextValue>
{
protected:
    QMap<ContextValue, QString> enumDefaults() const override;
};

} // namespace Ryn::Fg::RunContext
