/*
 * Translates a file's key and value pairs into a report record by id, using the same list of ids
 * and keys as the export.
 */
#include "app/measurement/gauge/GaugeCsvMetaDataHandler.h"

#include "app/measurement/FgRunContextHandler.h"
#include "app/measurement/gauge/GaugeCsvInfo.h"
#include "common/data/csv/MetaDataBlockParser.h"

namespace Ryn::Fg::CSV {

MetaDataHandler::MetaDataHandler(Common::IRunContextSetter<RunContext::Context>& setter)
    : m_setter(setter)
{
}

void MetaDataHandler::handleMetaData(const QMap<QString, QString>& metaData)
{
    RunContext::Context record;
    RunContext::RunContextHandler handler(&record);
    const MetaData::Info info;
    Common::CSV::MetaDataBlockParser(
        [&handler](int id, const QString& value) { handler.setText(id, value); }, info)
        .parse(metaData);
    // The handler has been writing into the record through its pointer, so this call must follow
    // the parse.
    m_setter.setContext(record);
}

} // namespace Ryn::Fg::CSV
