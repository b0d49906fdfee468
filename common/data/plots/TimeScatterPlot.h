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

    // The title followed by " [format]".
    void setXLabel(const QString& text) override;

    // How the scale and the tracker write a time of the x scale.
    static QString timeText(double msecs, const QString& format);

private:
    QString m_format;
};

} // namespace Common::Widgets
