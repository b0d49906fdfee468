/*
 * Describes the setup dialog's rows by id, taking the eight shared values from ReportFields and
 * adding the stand's own print flags.
 */
#include "app/measurement/StandPdfTranslatorInfo.h"

#include "app/measurement/StandRunContextValue.h"
#include "app/measurement/ReportFields.h"
#include "app/measurement/RunContextTrProvider.h"
#include "common/data/runcontext/PdfTableHeaders.h"

namespace Ryn::Stand::RunContext {

QVector<int> PdfTranslatorInfo::rowIds() const
{
    // The peak index, 11, gets no row.
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

QStringList PdfTranslatorInfo::headers() const
{
    return Common::RunContext::pdfTableHeaders();
}

bool PdfTranslatorInfo::hasEditor(int id) const
{
    return id >= 0 && id < 8;
}

bool PdfTranslatorInfo::valueFromContext(int) const
{
    return false;
}

quint64 PdfTranslatorInfo::rowKind(int id) const
{
    // These three have no value to edit. ReportFields::rowKind knows only 0 to 7 and would give
    // them the kind of an unknown id.
    if (id == TimePlot || id == DistancePlot || id == Data)
        return ReportFields::kNoValueRow;
    return ReportFields::rowKind(id);
}

QString PdfTranslatorInfo::rowName(int id) const
{
    return RunContextTrProvider().standValueName(id);
}

} // namespace Ryn::Stand::RunContext
