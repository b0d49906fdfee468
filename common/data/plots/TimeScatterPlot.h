#pragma once

#include "common/data/plots/ScatterPlot.h"

namespace Common::Widgets {

// A scatter plot whose x scale counts milliseconds since the run start and
// shows them as a run clock in the given format ("mm:ss.zzz").
class TimeScatterPlot : public ScatterPlot
{
    Q_OBJECT
public:
    static constexpr double kLabelRotation = -50.0;

    explicit TimeScatterPlot(const QString& format, QWidget* parent = nullptr);

    // The title followed by " [format]" while the scale shows times.
    void setXLabel(const QString& text) override;
    // Off: the x values are sample numbers, labelled as whole numbers.
    void setTimeScale(bool time);
    bool isTimeScale() const { return m_timeScale; }

    // How the scale and the tracker write a time of the x scale.
    static QString timeText(double msecs, const QString& format);

private:
    void useScale();

    QString m_format;
    QString m_xTitle;
    bool m_timeScale = true;
};

} // namespace Common::Widgets
