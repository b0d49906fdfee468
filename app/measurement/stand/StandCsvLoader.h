/*
 * Declares the loader that keeps its loading context between calls, while the receivers of a
 * file's rows, marks, context and units are given to each load.
 */
#pragma once

#include "app/measurement/stand/IStandCsvLoader.h"
#include "common/data/csv/LoadingContext.h"

namespace Ryn::Stand::CSV {

class Loader : public ILoader
{
public:
    explicit Loader(const Common::CSV::LoadingContext& context);

    bool load(IRunDataAppendable& appendable, ISpecialMarkable& markable,
              Common::IRunContextSetter<RunContext::RunContext>& runContext,
              UnitSystem* fileUnits) override;

private:
    Common::CSV::LoadingContext m_context;
};

} // namespace Ryn::Stand::CSV
