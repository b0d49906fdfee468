#pragma once

class QAbstractItemModel;
class QWidget;

namespace Common {
class AbstractPlotModel;
class IPlotFull;
} // namespace Common

namespace Ryn {
class IAppControls;
}

namespace Ryn::Stand {

// The stand view page as its logic drives it.
class ITabStandView
{
public:
    virtual ~ITabStandView() = default;
    virtual void insertManualWidget(QWidget* widget) = 0;
    virtual void setTimePlotModel(Common::AbstractPlotModel* model) = 0;
    virtual void setDistancePlotModel(Common::AbstractPlotModel* model) = 0;
    virtual Common::IPlotFull& timePlot() = 0;
    virtual Common::IPlotFull& distancePlot() = 0;
    virtual void setTableModel(QAbstractItemModel* model) = 0;
    virtual IAppControls& appControls() = 0;
    virtual void setProfileWidget(QWidget* widget) = 0;
    // Null when no profile panel is placed.
    virtual QWidget* takeProfileWidget() = 0;
    virtual bool isTabVisible() const = 0;
    virtual void setManualMode(bool manual) = 0;
    virtual void retranslateModeTexts(bool manual) = 0;
    // Locks the start controls and the program choice while a run is on.
    virtual void setRunning(bool running) = 0;
    virtual int appIndex() const = 0;
    virtual void setAppIndex(int index) = 0;
};

} // namespace Ryn::Stand
