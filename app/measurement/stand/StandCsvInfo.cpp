/*
 * Lists the report fields a stand file carries and gives each its key; the peak row's key is set
 * here, the others come from the shared report keys.
 */
#include "app/measurement/stand/StandCsvInfo.h"

#include "app/measurement/StandRunContextValue.h"
#include "app/measurement/results/ReportMetaDataKeys.h"

namespace Ryn::Stand::CSV::MetaData {

using namespace Ryn::Stand::RunContext;

QVector<int> Info::ids() const
{
    return {Author, Date, Time, Title, Introduction, Summary, Header, Footer, PeakIndex};
}

QString Info::name(int id) const
{
    if (id == PeakIndex)
        return QStringLiteral("PeakIndex");
    return Ryn::CSV::reportMetaDataKey(id);
}

} // namespace Ryn::Stand::CSV::MetaData
