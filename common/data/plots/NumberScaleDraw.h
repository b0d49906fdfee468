#pragma once

#include <qwt_scale_draw.h>

namespace Common::Widgets {

// Axis labels as plain numbers (no group separators) in the program's
// language. Qwt keeps the labels it drew: a language switch asks for new ones.
class NumberScaleDraw : public QwtScaleDraw
{
public:
    QwtText label(double value) const override;
    void relabel();
};

} // namespace Common::Widgets
