/*
 * Implements the gauge loader over a loading context held by value; the target and the metadata
 * setter are passed with each load and not kept.
 */
#pragma once

#include "app/measurement/gauge/IGaugeCsvLoader.h"
#include "common/data/csv/LoadingContext.h"

namespace Ryn::Fg::CSV {

class Loader : public ILoader
{
public:
    explicit Loader(const Common::CSV::LoadingContext& context);

    bool load(IForceAppendable& appendable,
              Common::IRunContextSetter<RunContext::Context>& runContext,
              QString* forceUnit = nullptr) override;

private:
    Common::CSV::LoadingContext m_context;
};

} // namespace Ryn::Fg::CSV
