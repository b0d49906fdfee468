/*
 * Implements the gauge export over a saving context held by value; the run, unit and metadata are
 * passed with each save and not kept.
 */
#pragma once

#include "app/measurement/gauge/IGaugeCsvExporter.h"
#include "common/data/csv/SavingContext.h"

namespace Ryn::Fg::CSV {

class Exporter : public IExporter
{
public:
    explicit Exporter(const Common::CSV::SavingContext& context);

    bool save(Ryn::CSV::TimeFormat format, const IDataInterface& runData,
              const Common::IUnit& unit, const RunContext::Context& context) override;

private:
    Common::CSV::SavingContext m_context;
};

} // namespace Ryn::Fg::CSV
