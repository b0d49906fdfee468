/*
 * Lets a caller set both axis titles without knowing what shows them.
 */
#pragma once

#include <QString>

namespace Common {

class IPlotLabelSetter
{
public:
    virtual ~IPlotLabelSetter() = default;
    virtual void setXLabel(const QString& text) = 0;
    virtual void setYLabel(const QString& text) = 0;
};

} // namespace Common
