#pragma once

#include "common/data/plots/IClearable.h"

namespace Common {

class IPlotFull;

// Clears the data, then shows the emptied plot with automatic scales.
class ResetPlotClearable : public IClearable
{
public:
    ResetPlotClearable(IPlotFull& plot, IClearable& data);
    void clear() override;

private:
    IPlotFull& m_plot;
    IClearable& m_data;
};

} // namespace Common
