#pragma once

#include "common/data/reports/ReportBand.h"

#include <QMarginsF>
#include <QSizeF>
#include <QVector>

namespace Common::Reports {

// A parsed report template; sizes in 0.1 mm.
struct ReportTemplate
{
    QSizeF page{2100, 2970};
    QMarginsF margins{100, 100, 100, 100};
    QVector<ReportBand> bands;
};

} // namespace Common::Reports
