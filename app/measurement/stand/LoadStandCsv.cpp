/*
 * Wires the stand's own header, line and metadata handlers into the common CSV loader, which
 * drives them over the file. Rows go out through a callback, while the run context and the special
 * mark go through the metadata handler.
 */
#include "app/measurement/stand/LoadStandCsv.h"

#include "app/measurement/stand/IRunDataAppendable.h"
#include "app/measurement/stand/StandCsvHeaderHandler.h"
#include "app/measurement/stand/StandCsvKind.h"
#include "app/measurement/stand/StandCsvLineHandler.h"
#include "app/measurement/stand/StandCsvMetaDataHandler.h"
#include "app/measurement/stand/StandCsvUnits.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/LoadCsv.h"
#include "common/data/csv/LoadingContext.h"

namespace Ryn::Stand::CSV {

bool loadCsv(const Common::CSV::LoadingContext& context, IRunDataAppendable& appendable,
             ISpecialMarkable& markable,
             Common::IRunContextSetter<RunContext::RunContext>& runContext, UnitSystem* fileUnits)
{
    // Shared by the header and line handlers and read again after loading, so it is declared
    // before them and outlives both.
    Units units;
    HeaderHandler header(units);
    LineHandler lines(
        units,
        [&appendable](int time, const Common::Communication::DoubleWithAccuracy& force,
                      const Common::Communication::DoubleWithAccuracy& position,
                      const Common::Communication::DoubleWithAccuracy& distance) {
            appendable.append(time, force, position, distance);
        },
        context.settings.isDotDecimal());
    MetaDataHandler metaData(runContext, markable);
    const bool loaded = Common::CSV::loadCsv(context, lines, metaData, header, kStandResultKind);
    // Written even when the load failed, so the caller has to look at the returned value before
    // relying on it.
    if (fileUnits)
        *fileUnits = units.unitSystem().value_or(UnitSystem::Unknown);
    return loaded;
}

} // namespace Ryn::Stand::CSV
