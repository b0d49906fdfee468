/*
 * Answers from fixed lists which ids the gauge's run context has, which are ticked or stored by
 * default, and under which keys and groups they go.
 */
#include "app/measurement/FgInfoImpl.h"

#include "app/measurement/FgContextValue.h"
#include "app/measurement/ReportFields.h"

namespace Ryn::Fg::RunContext {

QSet<int> InfoImpl::valueIdSet() const
{
    return {0, 1, 2, 3, 4, 5, 6, 7};
}

QVector<int> InfoImpl::valueIds() const
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
}

QString InfoImpl::keyName(int id) const
{
    if (id == Plot)
        return QStringLiteral("Plot");
    if (id == Data)
        return QStringLiteral("Data");
    // Covers ids 0 to 7, so 3 gives "Title"; an id such as 10 gives an empty key.
    return ReportFields::keyName(id);
}

QSet<int> InfoImpl::defaultChecked() const
{
    return {Author, Title, Plot, Data};
}

QSet<int> InfoImpl::storedValueIds() const
{
    // The date and time of a gauge run are always those of the program start.
    return {Author, Title, Introduction, Summary, Header, Footer};
}

int InfoImpl::timeId() const
{
    // Together with dateId, tells generic code which ids hold the time and date.
    return Time;
}

int InfoImpl::dateId() const
{
    return Date;
}

QString InfoImpl::checkGroup() const
{
    return QStringLiteral("FgRunCtxPdf");
}

QString InfoImpl::valueGroup() const
{
    return QStringLiteral("FgRunCtxValues");
}

} // namespace Ryn::Fg::RunContext
