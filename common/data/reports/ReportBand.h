#pragma once

#include "common/data/reports/ReportItem.h"

#include <QString>
#include <QVector>

namespace Common::Reports {

// A horizontal strip of the page. Data bands print once per row of their
// source; a data header belongs to the data band after it.
struct ReportBand
{
    enum Kind { PageHeader, PageFooter, ReportHeader, ReportFooter, DataHeader, Data };

    Kind kind = ReportHeader;
    double height = 0;
    QString source;
    int columns = 1;
    QVector<ReportItem> items;
};

} // namespace Common::Reports
