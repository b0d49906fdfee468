#pragma once

#include "common/data/reports/ReportTextPart.h"

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QVector>

namespace Common::Reports {

// One item of a band; positions in 0.1 mm from the band's top left corner.
struct ReportItem
{
    enum Kind { Text, Image, Line };

    Kind kind = Text;
    QRectF rect;
    // Text: its parts, font, alignment flags and whether it grows to fit.
    QVector<ReportTextPart> parts;
    QFont font;
    int flags = 0;
    bool stretch = false;
    // Image: the variable that holds the picture.
    QString variable;
    // Line: its end points and pen width.
    QLineF line;
    double penWidth = 3;
};

} // namespace Common::Reports
