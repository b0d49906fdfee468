#pragma once

#include "common/shell/translation/IRetranslatable.h"

#include <qwt_plot.h>

#include <QPointer>

class QwtPlotMagnifier;
class QwtPlotPanner;
class QwtPlotZoomer;
class QwtPlotCurve;

namespace Common {
class AbstractPlotModel;
}

namespace Common::Widgets {

// One run drawn as points joined by a line, with wheel zoom per scale,
// panning with the left button and rectangle zoom with the right one.
// X or a middle click cycles the wheel-zoom lock (both scales, y only,
// x only); Escape returns to automatic scales.
class ScatterPlot : public QwtPlot, public IRetranslatable
{
    Q_OBJECT
public:
    // Not a key that keyboards send: zoom reset is reached by Escape instead.
    static constexpr int kZoomerHomeKey = 0x0100004D;
    static constexpr double kWheelFactor = 1.1;
    // Both scales of a plot without points run from 0 to this, as Qwt starts them.
    static constexpr double kEmptyScaleMax = 1000.0;

    explicit ScatterPlot(QWidget* parent = nullptr);
    ~ScatterPlot() override;

    void setModel(AbstractPlotModel* model);
    AbstractPlotModel* model() const;
    // Shares the model's two series with the curve (no model: no points).
    void updateCurve();
    void clearCurve();
    void resetZoom();
    // 0 both scales, 1 y only, 2 x only.
    void setZoomLock(unsigned mode);
    void cycleZoomLock();
    unsigned zoomLock() const { return m_zoomLock; }

    QwtPlotCurve* curve() const { return m_curve; }
    QwtPlotZoomer* zoomer() const { return m_zoomer; }
    QwtPlotMagnifier* magnifier() const { return m_magnifier; }

    void retranslate() override;
    virtual void setXLabel(const QString& text);
    virtual void setYLabel(const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // Sets up a zoomer like the first one and retires the one it replaces.
    void replaceZoomer(QwtPlotZoomer* zoomer);

private:
    void setUpZoomer(QwtPlotZoomer* zoomer);

    QwtPlotMagnifier* m_magnifier = nullptr;
    QwtPlotPanner* m_panner = nullptr;
    QwtPlotZoomer* m_zoomer = nullptr;
    QPointer<AbstractPlotModel> m_model;
    QwtPlotCurve* m_curve = nullptr;
    unsigned m_zoomLock = 0;
};

} // namespace Common::Widgets
