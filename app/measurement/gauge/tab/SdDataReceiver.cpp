/*
 * Replaces the current run with the samples of a gauge's SD card file. The old run is cleared, the
 * unit is set, then the samples are appended one by one and the plot is redrawn once at the end.
 */
#include "app/measurement/gauge/tab/SdDataReceiver.h"

#include "app/measurement/gauge/IForceAppendable.h"
#include "app/measurement/gauge/sd/SdFileData.h"
#include "common/data/plots/IPlotFull.h"
#include "common/shell/IUnit.h"
#include "common/shell/close/IDataCleaner.h"

namespace Ryn::Fg {

SdDataReceiver::SdDataReceiver(Common::IPlotFull& plot, Common::IDataCleaner& cleaner,
                               IForceAppendable& appendable, Common::IUnit& unit)
    : m_plot(plot)
    , m_cleaner(cleaner)
    , m_appendable(appendable)
    , m_unit(unit)
{
}

void SdDataReceiver::receive(const Sd::SdFileData& data)
{
    // A refused clear returns before anything is touched, so the old run keeps its rows and its
    // unit.
    if (!m_cleaner.clear())
        return;
    // The unit text ends at the first zero byte, as the gauge pads it.
    const int nul = data.unit.indexOf('\0');
    m_unit.setUnit(QString::fromUtf8(nul >= 0 ? data.unit.left(nul) : data.unit));
    // Times become steps: 0, 100, 250 are appended as 0, 100, 150, the first being measured from
    // 0.
    int previous = 0;
    for (const Sd::SdSample& sample : data.samples) {
        m_appendable.appendForce(sample.timeMs - previous, sample.value);
        previous = sample.timeMs;
    }
    m_plot.replot();
}

} // namespace Ryn::Fg
