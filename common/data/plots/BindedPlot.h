#pragma once

#include "common/data/plots/IPlotFull.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

namespace Common {

class AbstractPlotModel;
class IPlotData;

namespace Widgets {
class ScatterPlot;
}

// Binds one plot widget to one plot model and decides when it redraws:
// on every data change (the default, at most once per event-loop pass for a
// burst of changes) or on a timer once setRefreshInterval gave one. A timer
// tick finds the points as they were drawn (same data, count and rewrites)
// and does nothing, so a large run shown at rest costs no work.
class BindedPlot : public QObject, public IPlotFull
{
    Q_OBJECT
public:
    static constexpr int kRefreshIntervalMs = 1000;
    // The plot's picture for a printed page: 176 x 90 mm, the body of an A4
    // page across, at 254 dots an inch (ten a millimetre).
    static constexpr QSize kPictureSize{1760, 900};
    static constexpr int kPictureDpi = 254;

    // A time plot shows its x scale as "mm:ss.zzz".
    explicit BindedPlot(bool timeScale, QObject* parent = nullptr);
    // Deletes the widget unless a layout took it.
    ~BindedPlot() override;

    void setModel(AbstractPlotModel* model);
    // 0 redraws on every change; anything else redraws on that period only.
    void setRefreshInterval(unsigned msecs);
    Widgets::ScatterPlot* plotWidget() const;

    void replot() override;
    void resetZoom() override;
    // The plot as it is zoomed now, drawn for a printed page whatever the
    // widget's size on screen: kPictureSize at kPictureDpi, its texts at
    // their point sizes.
    QPixmap pixmap() override;
    void setXLabel(const QString& text) override;
    void setYLabel(const QString& text) override;

private slots:
    void onDataChanged();
    void onLabelChanged(int id);
    void onTimerTimeout();

private:
    // The points the curve was last given, to tell a tick with nothing new.
    struct Drawn
    {
        const IPlotData* data = nullptr;
        int count = -1;
        quint64 rewrites = 0;
        bool operator==(const Drawn& other) const
        {
            return data == other.data && count == other.count && rewrites == other.rewrites;
        }
    };
    Drawn current() const;

    QPointer<Widgets::ScatterPlot> m_widget;
    QTimer m_timer;
    bool m_redrawOnChange = true;
    bool m_replotPending = false;
    Drawn m_drawn;
};

} // namespace Common
