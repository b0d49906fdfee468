/*
 * Draws the x axis either as times in a given format or as whole sample numbers. useScale swaps
 * the scale draw, the label layout and the zoomer together, so labels and cursor text change at
 * the same time. timeText serves both of them for times, and setXLabel adds the format to the
 * title only on a time axis.
 */
#include "common/data/plots/TimeScatterPlot.h"

#include "common/data/plots/NumberScaleDraw.h"
#include "common/data/plots/PlotZoomer.h"
#include "common/data/values/TimeText.h"
#include "common/shell/translation/UiLocale.h"

#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <QTime>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Common::Widgets {

namespace {

class TimeScaleDraw : public QwtScaleDraw
{
public:
    explicit TimeScaleDraw(const QString& format) : m_format(format) {}
    QwtText label(double value) const override { return TimeScatterPlot::timeText(value, m_format); }

private:
    QString m_format;
};

// Sample numbers: whole values only, no "1.5".
class SampleNumberScaleDraw : public NumberScaleDraw
{
public:
    QwtText label(double value) const override
    {
        // A tick between two samples gets an empty label but stays on the axis: 2.0 reads "2", 2.5
        // nothing.
        if (!std::isfinite(value) || value != std::trunc(value))
            return QwtText();
        return uiNumber(value, 'f', 0);
    }
};

class TimeZoomer : public PlotZoomer
{
public:
    TimeZoomer(QWidget* canvas, const QString& format)
        : PlotZoomer(canvas)
        , m_format(format)
    {
    }

protected:
    QwtText trackerTextF(const QPointF& pos) const override
    {
        return TimeScatterPlot::timeText(pos.x(), m_format) + QStringLiteral(", ") + uiNumber(pos.y());
    }

private:
    QString m_format;
};

} // namespace

TimeScatterPlot::TimeScatterPlot(const QString& format, QWidget* parent)
    : ScatterPlot(parent)
    , m_format(format)
{
    // Even with an empty title a time axis shows its format in brackets.
    setXLabel(QString());
    useScale();
}

void TimeScatterPlot::setXLabel(const QString& text)
{
    // The bare text is kept so that setTimeScale can build the title anew; the composed one would
    // gain a second pair of brackets.
    m_xTitle = text;
    ScatterPlot::setXLabel(m_timeScale ? text + QStringLiteral(" [") + m_format + QStringLiteral("]")
                                       : text);
}

void TimeScatterPlot::setTimeScale(bool time)
{
    if (time == m_timeScale)
        return;
    m_timeScale = time;
    useScale();
    setXLabel(m_xTitle);
}

void TimeScatterPlot::useScale()
{
    if (m_timeScale) {
        // The axis owns its draw and deletes the one replaced here.
        setAxisScaleDraw(QwtPlot::xBottom, new TimeScaleDraw(m_format));
        setAxisLabelRotation(QwtPlot::xBottom, kLabelRotation);
        setAxisLabelAlignment(QwtPlot::xBottom, Qt::AlignLeft | Qt::AlignBottom);
        replaceZoomer(new TimeZoomer(canvas(), m_format));
    } else {
        setAxisScaleDraw(QwtPlot::xBottom, new SampleNumberScaleDraw);
        // Undoes the rotation and, below, the alignment that time labels leave on the axis.
        setAxisLabelRotation(QwtPlot::xBottom, 0.0);
        setAxisLabelAlignment(QwtPlot::xBottom, Qt::AlignHCenter | Qt::AlignBottom);
        replaceZoomer(new PlotZoomer(canvas()));
    }
}

QString TimeScatterPlot::timeText(double msecs, const QString& format)
{
    // Scale values are far inside this range; the clamp keeps the cast defined.
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max() / 2);
    // NaN and infinities read as time zero. Fractions are cut toward zero, so 1999.9 becomes 1999.
    const double truncated = std::isfinite(msecs) ? std::trunc(std::clamp(msecs, -limit, limit)) : 0.0;
    const auto value = static_cast<qint64>(truncated);
    // The run clock counts minutes past an hour; other formats read a clock.
    if (format == QLatin1String("mm:ss.zzz"))
        return runClockText(value, QLatin1Char('.'));
    if (format == QLatin1String("mm:ss:zzz"))
        return runClockText(value, QLatin1Char(':'));
    // Wraps at the 86400000 milliseconds of a day, which also keeps the value within an int:
    // 90000000 leaves 3600000, one o'clock.
    return QTime(0, 0, 0, 0).addMSecs(static_cast<int>(value % 86400000)).toString(format);
}

} // namespace Common::Widgets

#include "moc_TimeScatterPlot.cpp"
