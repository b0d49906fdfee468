/*
 * Answers from fixed lists which ids the stand's run context has, which are ticked or stored by
 * default, and under which keys and groups they go.
 */
#include "app/measurement/StandInfoImpl.h"

#include "app/measurement/ReportFields.h"
#include "app/measurement/StandRunContextValue.h"

namespace Ryn::Stand::RunContext {

QSet<int> InfoImpl::valueIdSet() const
{
    // Leaves out 11, the peak index, which valueIds does list.
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

QVector<int> InfoImpl::valueIds() const
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
}

QString InfoImpl::keyName(int id) const
{
    switch (id) {
    case TimePlot: return QStringLiteral("Time plot");
    case DistancePlot: return QStringLiteral("Distance plot");
    case Data: return QStringLiteral("Data");
    // The peak index is never stored.
    default: return ReportFields::keyName(id);
    }
}

QSet<int> InfoImpl::defaultChecked() const
{
    return {Author, Title, TimePlot, DistancePlot, Data};
}

QSet<int> InfoImpl::storedValueIds() const
{
    // Date and time are stored here, unlike for the gauge, so a stand run keeps its own; print
    // flags and peak index are left out.
    return {Author, Date, Time, Title, Introduction, Summary, Header, Footer};
}

int InfoImpl::timeId() const
{
    return Time;
}

int InfoImpl::dateId() const
{
    return Date;
}

QString InfoImpl::checkGroup() const
{
    return QStringLiteral("StandRunCtxPdf");
}

QString InfoImpl::valueGroup() const
{
    return QStringLiteral("StandRunCtxValues");
}

} // namespace Ryn::Stand::RunContext
