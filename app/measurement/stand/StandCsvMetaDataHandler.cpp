/*
 * Turns a file's metadata into a run context: the parser passes values by id to a handler that
 * fills a local record, and the finished record goes to the setter.
 */
#include "app/measurement/stand/StandCsvMetaDataHandler.h"

#include "app/measurement/StandRunContextHandler.h"
#include "app/measurement/stand/ISpecialMarkable.h"
#include "app/measurement/stand/StandCsvInfo.h"
#include "common/data/csv/MetaDataBlockParser.h"

namespace Ryn::Stand::CSV {

MetaDataHandler::MetaDataHandler(Common::IRunContextSetter<RunContext::RunContext>& setter,
                                 ISpecialMarkable& markable)
    : m_setter(setter)
    , m_markable(markable)
{
}

void MetaDataHandler::handleMetaData(const QMap<QString, QString>& metaData)
{
    // A new record for each call, so nothing is carried over from a file read earlier.
    RunContext::RunContext record;
    RunContext::RunContextHandler handler(&record);
    const MetaData::Info info;
    Common::CSV::MetaDataBlockParser(
        [&handler](int id, const QString& value) { handler.setText(id, value); }, info)
        .parse(metaData);
    m_setter.setContext(record);
    // Row 0 is a valid peak, the first row; a negative index marks nothing.
    if (record.peakIndex >= 0)
        m_markable.markSpecial(record.peakIndex);
}

} // namespace Ryn::Stand::CSV
