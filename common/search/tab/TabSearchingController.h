#pragma once

#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/tab/ITabSearchingController.h"
#include "common/search/tab/SearchTableModelWrapper.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace Common::Communication {
class IAddressProber;
class IONetworkSettingsChanger;
class SearchContext;
} // namespace Common::Communication

namespace Common {

class IMessageBoxesSearch;
class ISearchSettingsDialogRunner;

// Carries out what the user asks in the search tab and keeps the tab in
// step with the search context. A connection asked for during a search
// waits for the search's end; a module that cannot be reached gets its
// explanation and a settings change instead of a connection.
class TabSearchingController : public QObject, public ITabSearchingController
{
    Q_OBJECT
public:
    struct Deps
    {
        ISearchSettingsDialogRunner& settingsRunner;
        IMessageBoxesSearch& messages;
        Communication::SearchContext& searchContext;
        Communication::IONetworkSettingsChanger& settingsChanger;
        // The main window: the no-device notice is centred over it.
        std::function<QWidget*()> parentWidget;
        // Free-address probes of the unreachable-module dialog; null: the
        // system's ping.
        Communication::IAddressProber* addressProber = nullptr;
    };

    explicit TabSearchingController(const Deps& deps);

    // Requests are ignored while it says busy.
    void setBusyCheck(std::function<bool()> busy) { m_busy = std::move(busy); }

    void searchClicked() override;
    void stopClicked() override;
    void setTab(ITabSearching* tab) override { m_tab = tab; }
    void updateConnectButton() override;
    void onTabShown() override { updateConnectButton(); }
    void connectClicked(int row) override;
    void disconnectClicked() override;
    void searchSettingsClicked() override;
    void retranslateTable() override { m_table.retranslate(); }
    QAbstractItemModel* tableModel() override { return m_table.model(); }

    bool isModuleChangeRunning() const { return m_moduleChangeRunning; }
    bool hasPendingConnection() const { return m_pending.has_value(); }

public slots:
    void onProgressChanged(int progress);
    void onSearchingFinished();
    void onModuleChangerFinished(bool success);
    void onNewLogLine(QString line);
    void onConnectionStateChanged();
    void onConnectedToIdx(int idx);
    void onDisconnectedFromIdx(int idx);

private:
    bool isBusy() const { return m_busy && m_busy(); }
    void stopWithReason(const QString& reason);
    void changeModuleSettings(const Communication::DeviceConnectionInfo& item);

    Deps m_deps;
    SearchTableModelWrapper m_table;
    std::function<bool()> m_busy;
    ITabSearching* m_tab = nullptr;
    bool m_moduleChangeRunning = false;
    std::optional<Communication::DeviceConnectionInfo> m_pending;
    // The found-device row of the connected device; -1: none listed.
    int m_connectedRow = -1;
};

} // namespace Common
