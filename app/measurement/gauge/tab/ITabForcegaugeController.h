#pragma once

#include "common/shell/translation/IRetranslatable.h"

class QAbstractItemModel;

namespace Common {
class AbstractPlotModel;
class IPlotFull;
} // namespace Common

namespace Ryn {

namespace Fg {
class AbstractSimpleDataModel;
}

// What the force-gauge tab's widget asks of the rest of the program.
class ITabForcegaugeController : public Common::IRetranslatable
{
public:
    // Reading a file from the gauge's SD card into the run.
    class ISdMenu
    {
    public:
        virtual ~ISdMenu() = default;
        virtual void readSdCard() = 0;
    };

    // Starting a run on the gauge, once it is clear what the run may hold.
    class IRunStart
    {
    public:
        virtual ~IRunStart() = default;
        virtual void startRun() = 0;
    };

    virtual void clearData() = 0;
    virtual void exportData() = 0;
    virtual void importData() = 0;
    virtual void generatePdf() = 0;
    virtual void contextSetup() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void readSdCard() = 0;
    virtual QAbstractItemModel* model() = 0;
    virtual Common::AbstractPlotModel* plotModel() = 0;
    virtual Fg::AbstractSimpleDataModel* statsModel() = 0;
    virtual void setPlot(Common::IPlotFull& plot) = 0;
};

} // namespace Ryn
