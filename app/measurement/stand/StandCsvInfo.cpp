#include "app/measurement/stand/StandCsvInfo.h"

#include "app/measurement/StandRunContextValue.h"

namespace Ryn::Stand::CSV::MetaData {

using namespace Ryn::Stand::RunContext;

QVector<int> Info::ids() const
{
    return {Author, Date, Time, Title, Introduction, Summary, Header, Footer, PeakIndex};
}

QString Info::name(int id) const
{
    switch (id) {
    case Author:
        return QStringLiteral("Author");
    case Date:
        return QStringLiteral("Date");
    case Time:
        return QStringLiteral("Time");
    case Title:
        return QStringLiteral("Title");
    case Introduction:
        return QStringLiteral("Introduction");
    case Summary:
        return QStringLiteral("Summary");
    case Header:
        return QStringLiteral("Header");
    case Footer:
        return QStringLiteral("Footer");
    case PeakIndex:
        return QStringLiteral("PeakIndex");
    default:
        return {};
    }
}

} // namespace Ryn::Stand::CSV::MetaData
