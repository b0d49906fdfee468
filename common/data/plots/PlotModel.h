#pragma once

#include "common/data/plots/AbstractPlotModel.h"
#include "common/data/plots/IPlotLabelSetter.h"

namespace Common {

// A plot model over data that its owner keeps; the model never deletes it.
class PlotModel : public AbstractPlotModel, public IPlotLabelSetter
{
    Q_OBJECT
public:
    explicit PlotModel(const IPlotData* data, QObject* parent = nullptr);

    QString label(int id) const override;
    const IPlotData* plotData() const override;
    bool xIsTime() const override { return m_xIsTime; }
    void setXIsTime(bool time);
    // Emit labelChanged even for an unchanged text.
    void setXLabel(const QString& text) override;
    void setYLabel(const QString& text) override;

    void notifyDataChanged();

private:
    const IPlotData* m_data;
    QString m_xLabel;
    QString m_yLabel;
    bool m_xIsTime = true;
};

} // namespace Common
