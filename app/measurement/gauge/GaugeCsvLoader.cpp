/*
 * Reads a gauge file by setting up fresh header, line and metadata handlers for each call and
 * letting the shared CSV loader drive them.
 */
#include "app/measurement/gauge/GaugeCsvLoader.h"

#include "app/measurement/gauge/GaugeCsvHeaderHandler.h"
#include "app/measurement/gauge/GaugeCsvKind.h"
#include "app/measurement/gauge/GaugeCsvLineHandler.h"
#include "app/measurement/gauge/GaugeCsvMetaDataHandler.h"
#include "common/data/csv/ISettings.h"
#include "common/data/csv/LoadCsv.h"

namespace Ryn::Fg::CSV {

Loader::Loader(const Common::CSV::LoadingContext& context)
    : m_context(context)
{
}

bool Loader::load(IForceAppendable& appendable,
                  Common::IRunContextSetter<RunContext::Context>& runContext, QString* forceUnit)
{
    // The header handler fills this and the line handler reads it by reference, so it is declared
    // before both.
    HeaderUnits units;
    HeaderHandler header(units);
    LineHandler lines(units, appendable, m_context.settings.isDotDecimal());
    MetaDataHandler metaData(runContext);
    const bool loaded =
        Common::CSV::loadCsv(m_context, lines, metaData, header, kForceGaugeResultKind);
    // Set even when the load failed, so a caller must check the result first.
    if (forceUnit)
        *forceUnit = units.force;
    return loaded;
}

} // namespace Ryn::Fg::CSV
