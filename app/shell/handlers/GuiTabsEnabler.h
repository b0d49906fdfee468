#pragma once

namespace Common {
class AbstractGuiTab;
}

namespace Ryn {

// Enables the device pages that fit the connected device, and keeps the
// search and configuration pages out of reach while the stand runs. A page
// the program does not show (null) is left out.
class GuiTabsEnabler
{
public:
    GuiTabsEnabler(Common::AbstractGuiTab* search, Common::AbstractGuiTab* standView,
                   Common::AbstractGuiTab* standConfig, Common::AbstractGuiTab* forceGauge);

    // 0 force gauge, 1 stand, anything else none.
    void setConnectedDeviceType(int type);
    void setRunning(bool running);
    void enableAll();

private:
    static void enable(Common::AbstractGuiTab* tab, bool enabled);

    Common::AbstractGuiTab* m_search;
    Common::AbstractGuiTab* m_standView;
    Common::AbstractGuiTab* m_standConfig;
    Common::AbstractGuiTab* m_forceGauge;
};

} // namespace Ryn
