#include "app/measurement/ReportFields.h"

#include "common/data/runcontext/CommonDefaultValuesTrTrovider.h"

namespace Ryn::ReportFields {

QMap<int, QString> defaultTexts()
{
    const Common::RunContext::CommonDefaultValuesTrTrovider tr;
    // The translator's numbers run without the gap that date and time leave in the ids: title, id
    // 3, takes text 1.
    return {{0, tr.translate(0)}, {3, tr.translate(1)}, {4, tr.translate(2)},
            {5, tr.translate(3)}, {6, tr.translate(4)}, {7, tr.translate(5)}};
}

} // namespace Ryn::ReportFields
