#pragma once

class QLabel;
class QTableView;

namespace Ryn {

// What the application settings tab hands to its controller.
class ITabAppConfigController
{
public:
    virtual ~ITabAppConfigController() = default;
    // The table that shows the settings model.
    virtual void setSettingsView(QTableView* view) = 0;
    // The label that shows the CSV settings' warning.
    virtual void setMessageLabel(QLabel* label) = 0;
    // Stores the settings ("Save application settings").
    virtual void saveSettings() = 0;
};

} // namespace Ryn
