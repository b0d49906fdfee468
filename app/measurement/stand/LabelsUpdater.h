#pragma once

#include "common/shell/translation/ILabelsUpdater.h"

namespace Common {
class IHeaderLabelSetter;
class IPlotFull;
}

namespace Ryn {
class IUnitSystem;
}

namespace Ryn::Stand {

// Writes the plot scale titles and table headers in the run's unit system
// and the current language.
class LabelsUpdater : public Common::ILabelsUpdater
{
public:
    LabelsUpdater(const IUnitSystem& unitSystem, Common::IPlotFull& timePlot,
                  Common::IPlotFull& distancePlot, Common::IHeaderLabelSetter& header);

    void update() override;

private:
    const IUnitSystem& m_unitSystem;
    Common::IPlotFull& m_timePlot;
    Common::IPlotFull& m_distancePlot;
    Common::IHeaderLabelSetter& m_header;
};

} // namespace Ryn::Stand
