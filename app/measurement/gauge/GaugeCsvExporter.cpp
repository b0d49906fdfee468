/*
 * Writes a run by giving the shared table export a header row, a metadata reader and a source of
 * lines. The lines are fetched from the run by index while the export goes on, so the run is not
 * copied first.
 */
#include "app/measurement/gauge/GaugeCsvExporter.h"

#include "app/measurement/FgRunContextHandler.h"
#include "app/measurement/gauge/GaugeCsvInfo.h"
#include "app/measurement/gauge/GaugeCsvKind.h"
#include "app/measurement/gauge/GaugeCsvLineIterator.h"
#include "app/measurement/results/UnitLabels.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/SaveCsv.h"
#include "common/shell/IUnit.h"

namespace Ryn::Fg::CSV {

Exporter::Exporter(const Common::CSV::SavingContext& context)
    : m_context(context)
{
}

bool Exporter::save(Ryn::CSV::TimeFormat format, const IDataInterface& runData,
                    const Common::IUnit& unit, const RunContext::Context& context)
{
    const QStringList header{labelWithUnit(QStringLiteral("Time"), Ryn::CSV::timeFormatText(format)),
                             labelWithUnit(QStringLiteral("Force"), unit.unit())};
    // The handler works through a pointer to a mutable record, so it gets a local copy of the
    // const context.
    RunContext::Context record = context;
    const RunContext::RunContextHandler handler(&record);
    const MetaData::Info info;
    LineIterator lines(format, runData, m_context.settings.isDotDecimal());
    return Common::CSV::exportTable([&handler](int id) { return handler.text(id); }, info, m_context,
                                    lines, kForceGaugeResultKind, header);
}

} // namespace Ryn::Fg::CSV
