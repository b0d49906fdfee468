#pragma once

#include <QPixmap>
#include <QString>

namespace Common {

// What a tab needs of a plot: zoom reset, redraw from its model, scale titles
// and a picture for reports.
class IPlotFull
{
public:
    virtual ~IPlotFull() = default;
    // Both scales back to automatic scaling; the view becomes the zoom base.
    virtual void resetZoom() = 0;
    virtual void replot() = 0;
    virtual void setXLabel(const QString& text) = 0;
    virtual void setYLabel(const QString& text) = 0;
    virtual QPixmap pixmap() = 0;
};

} // namespace Common
