#pragma once

#include <QString>

namespace Common::Reports {

// One piece of a text item: plain text, or a reference resolved while the
// report is laid out.
struct ReportTextPart
{
    enum Kind { Literal, Variable, Field, PageNumber };

    Kind kind = Literal;
    // The literal text, or the variable or field name.
    QString text;
};

} // namespace Common::Reports
