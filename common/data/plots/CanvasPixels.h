#pragma once

#include <qwt_scale_map.h>

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace Common::Widgets {

// The pixels on which a curve's symbols may show (the canvas widened by a
// margin) and the scale values mapped to offsets from its corner, rounded as
// Qwt rounds points for the raster painter, so points this calls one pixel
// are drawn on one pixel. Linear scales (the plots' own) skip QwtScaleMap's
// per-value checks.
class CanvasPixels
{
public:
    CanvasPixels(const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect, int margin)
        : m_x(xMap, std::floor(canvasRect.left()) - margin)
        , m_y(yMap, std::floor(canvasRect.top()) - margin)
        , m_width(std::max(0, static_cast<int>(std::ceil(canvasRect.width())) + 2 * margin + 1))
        , m_height(std::max(0, static_cast<int>(std::ceil(canvasRect.height())) + 2 * margin + 1))
    {
    }

    double column(double x) const { return m_x(x); }
    double row(double y) const { return m_y(y); }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // An offset inside [0, size); false outside it (and for NaN).
    static bool index(double offset, int size, int& out)
    {
        if (!(offset >= 0.0 && offset < size))
            return false;
        out = static_cast<int>(offset);
        return true;
    }

private:
    class Axis
    {
    public:
        Axis(const QwtScaleMap& map, double origin)
            : m_map(map)
            , m_linear(!map.transformation())
            // pDist and sDist are magnitudes; the slope keeps the direction.
            , m_slope(map.s2() != map.s1() ? (map.p2() - map.p1()) / (map.s2() - map.s1()) : 0.0)
            , m_offset(map.p1() - map.s1() * m_slope - origin)
            , m_origin(origin)
        {
        }

        double operator()(double value) const
        {
            return (m_linear ? value * m_slope + m_offset : m_map.transform(value) - m_origin) + 0.5;
        }

    private:
        QwtScaleMap m_map;
        bool m_linear;
        double m_slope;
        double m_offset;
        double m_origin;
    };

    Axis m_x;
    Axis m_y;
    int m_width;
    int m_height;
};

} // namespace Common::Widgets
