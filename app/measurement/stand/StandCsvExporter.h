/*
 * Declares the exporter that keeps its saving context from construction, while the run, its
 * context and its unit system are given anew to each save.
 */
#pragma once

#include "app/measurement/stand/IStandCsvExporter.h"
#include "common/data/csv/SavingContext.h"

namespace Ryn::Stand::CSV {

class Exporter : public IExporter
{
public:
    explicit Exporter(const Common::CSV::SavingContext& context);

    bool save(Ryn::CSV::TimeFormat format, const IRunDataGetter& runData,
              const Common::IRunContextGetter<RunContext::RunContext>& runContext,
              const IUnitSystem& unitSystem) override;

private:
    Common::CSV::SavingContext m_context;
};

} // namespace Ryn::Stand::CSV
