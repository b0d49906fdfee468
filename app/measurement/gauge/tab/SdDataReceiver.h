#pragma once

#include "app/measurement/gauge/sd/IDataReceiver.h"

namespace Common {
class IDataCleaner;
class IPlotFull;
class IUnit;
} // namespace Common

namespace Ryn::Fg {

class IForceAppendable;

// Takes a file of the gauge's SD card as the run: after the user agreed to
// lose the current run, the file's unit and its samples, each the
// difference to the previous sample's time after it (so the run starts at 0).
class SdDataReceiver : public Sd::IDataReceiver
{
public:
    SdDataReceiver(Common::IPlotFull& plot, Common::IDataCleaner& cleaner,
                   IForceAppendable& appendable, Common::IUnit& unit);

    void receive(const Sd::SdFileData& data) override;

private:
    Common::IPlotFull& m_plot;
    Common::IDataCleaner& m_cleaner;
    IForceAppendable& m_appendable;
    Common::IUnit& m_unit;
};

} // namespace Ryn::Fg
