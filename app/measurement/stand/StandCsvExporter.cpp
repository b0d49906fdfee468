/*
 * Writes a stand run as a CSV table. It builds the column labels from the time format and the
 * run's unit system, makes the run context readable by id, and hands both to the shared table
 * export with an iterator over the rows. The result of that export is returned as it is.
 */
#include "app/measurement/stand/StandCsvExporter.h"

#include "app/communication/codec/StandCodec.h"
#include "app/measurement/StandRunContextHandler.h"
#include "app/measurement/results/UnitLabels.h"
#include "app/measurement/stand/StandCsvInfo.h"
#include "app/measurement/stand/StandCsvKind.h"
#include "app/measurement/stand/StandCsvLineIterator.h"
#include "app/stand/programs/IUnitSystem.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/SaveCsv.h"

namespace Ryn::Stand::CSV {

Exporter::Exporter(const Common::CSV::SavingContext& context)
    : m_context(context)
{
}

bool Exporter::save(Ryn::CSV::TimeFormat format, const IRunDataGetter& runData,
                    const Common::IRunContextGetter<RunContext::RunContext>& runContext,
                    const IUnitSystem& unitSystem)
{
    using namespace Ryn::Communication::Stand;
    const auto us = static_cast<UnitSystem>(unitSystem.unitSystem());
    const QString length = unitText(Quantity::Length, us);
    const QString force = unitText(Quantity::Force, us);
    // The order must match the cells LineIterator::line returns. HeaderHandler looks for these
    // same names when a file is read, so a changed label here needs the same change there.
    const QStringList header{labelWithUnit(QStringLiteral("Time"), Ryn::CSV::timeFormatText(format)),
                             labelWithUnit(QStringLiteral("Force"), force),
                             labelWithUnit(QStringLiteral("Position"), length),
                             labelWithUnit(QStringLiteral("Distance"), length)};
    // The handler works on the address of this local record, so it has to stay alive until
    // exportTable returns.
    RunContext::RunContext record = runContext.context();
    const RunContext::RunContextHandler handler(&record);
    const MetaData::Info info;
    LineIterator lines(format, runData, m_context.settings.isDotDecimal());
    return Common::CSV::exportTable([&handler](int id) { return handler.text(id); }, info, m_context,
                                    lines, kStandResultKind, header);
}

} // namespace Ryn::Stand::CSV
