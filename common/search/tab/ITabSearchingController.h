#pragma once

class QAbstractItemModel;

namespace Common {

class ITabSearching;

// What the search tab asks of its controller; the tab decides nothing itself.
class ITabSearchingController
{
public:
    virtual ~ITabSearchingController() = default;
    virtual void searchClicked() = 0;
    virtual void stopClicked() = 0;
    virtual void setTab(ITabSearching* tab) = 0;
    virtual void updateConnectButton() = 0;
    virtual void onTabShown() = 0;
    virtual void connectClicked(int row) = 0;
    virtual void disconnectClicked() = 0;
    virtual void searchSettingsClicked() = 0;
    virtual void retranslateTable() = 0;
    // Owned by the controller.
    virtual QAbstractItemModel* tableModel() = 0;
};

} // namespace Common
