/*
 * Says which report values a gauge file carries and under which keys, taking the keys from a
 * shared lookup instead of spelling them here.
 */
#include "app/measurement/gauge/GaugeCsvInfo.h"

#include "app/measurement/FgContextValue.h"
#include "app/measurement/results/ReportMetaDataKeys.h"

namespace Ryn::Fg::CSV::MetaData {

using namespace Ryn::Fg::RunContext;

QVector<int> Info::ids() const
{
    return {Author, Date, Time, Title, Introduction, Summary, Header, Footer};
}

QString Info::name(int id) const
{
    return Ryn::CSV::reportMetaDataKey(id);
}

} // namespace Ryn::Fg::CSV::MetaData
