/*
 * Decides what the search tab's clicks lead to and carries the search context's signals back to
 * the tab and the device table. A connection asked for during a search is held in m_pending: the
 * search is stopped first, and onSearchingFinished() then connects. Unreachable devices go to a
 * dialog for changing their network settings instead, during which m_moduleChangeRunning blocks
 * new searches. setTab() must have been called before a click or a context signal arrives, because
 * the handlers use m_tab unchecked.
 */
#include "common/search/tab/TabSearchingController.h"

#include "common/communication/settingschange/IONetworkSettingsChanger.h"
#include "common/communication/settingschange/dialog/NetworkSettingsChangeDialog.h"
#include "common/modules/UnreachableReasons.h"
#include "common/modules/dialogs/DialogWhyUnreachable.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/context/SearchContext.h"
#include "common/search/dialogs/NoDeviceDialog.h"
#include "common/search/settings/ISearchSettingsDialogRunner.h"
#include "common/search/tab/ITabSearching.h"
#include "common/shell/messages/IMessageBoxesSearch.h"

#include <memory>

namespace Common {

namespace {

// These numbers must match the states that the tab's setConnectionButtonState() understands.
constexpr int kNothingToActOn = 0;
constexpr int kConnectable = 1;
constexpr int kConnected = 2;

} // namespace

TabSearchingController::TabSearchingController(const Deps& deps)
    : m_deps(deps), m_table(&deps.searchContext.resultStorage())
{
    Communication::SearchContext* context = &m_deps.searchContext;
    connect(context, &Communication::SearchContext::newSearchLogLine, this,
            &TabSearchingController::onNewLogLine);
    connect(context, &Communication::SearchContext::searchProgressChanged, this,
            &TabSearchingController::onProgressChanged);
    connect(context, &Communication::SearchContext::connectedToIdx, this,
            &TabSearchingController::onConnectedToIdx);
    connect(context, &Communication::SearchContext::disconnectedFromIdx, this,
            &TabSearchingController::onDisconnectedFromIdx);
    // This string form is resolved at run time: a renamed signal or slot still compiles, and the
    // flag set in changeModuleSettings() would then never be cleared.
    connect(&m_deps.settingsChanger, SIGNAL(finished(bool)), this,
            SLOT(onModuleChangerFinished(bool)));
    connect(context, &Communication::SearchContext::connectionStateChanged, this,
            &TabSearchingController::onConnectionStateChanged);
    connect(context, &Communication::SearchContext::searchingFinished, this,
            &TabSearchingController::onSearchingFinished);
    // Gives the table its headers, and with them its six columns, before the first row exists.
    m_table.retranslate();
}

void TabSearchingController::searchClicked()
{
    if (isBusy() || m_moduleChangeRunning)
        return;
    const Communication::AddressPort direct = m_tab->directConnection();
    IMessageBoxesSearch& messages = m_deps.messages;
    // The question is handed over as a callback, not asked here. The tab changes to its searching
    // look only if the search was accepted.
    const bool accepted = m_deps.searchContext.startSearching(
        direct, [&messages] { return messages.askSearchWhileConnected(); });
    if (accepted)
        m_tab->showSearching();
}

void TabSearchingController::stopClicked()
{
    stopWithReason(tr("Stop requested"));
}

void TabSearchingController::stopWithReason(const QString& reason)
{
    // Disabled at once, so that a second click cannot ask for another stop while the search winds
    // down.
    m_tab->setStopEnabled(false);
    m_tab->addLogLine(reason + QStringLiteral(", ") + tr("stopping search procedure..."));
    m_deps.searchContext.stopSearching();
}

void TabSearchingController::updateConnectButton()
{
    const Communication::SearchContext& context = m_deps.searchContext;
    int state = kNothingToActOn;
    // A waiting request or a connection being made keeps the button at 0, even with a row
    // selected. Otherwise an existing connection decides between 2 and 1.
    if (!m_pending && !context.isConnectionInProgress() && !m_table.isEmpty()
        && m_tab->hasSelection())
        state = context.isConnected() ? kConnected : kConnectable;
    m_tab->setConnectionButtonState(state);
}

void TabSearchingController::connectClicked(int row)
{
    // While one request waits for the search to end, further ones are dropped, so the first choice
    // stands.
    if (isBusy() || m_pending)
        return;
    Communication::SearchContext& context = m_deps.searchContext;
    const auto item = context.resultStorage().itemAt(row);
    if (!item)
        return;
    if (!Communication::isReachable(item->unreachableReasons)) {
        // The settings dialog opens only when no search or connection is active; at other times a
        // click on an unreachable device does nothing.
        if (!context.isConnectionInProgress() && !context.isConnected() && !context.isSearching())
            changeModuleSettings(*item);
        return;
    }
    if (context.isConnected()) {
        // The device in use is connected already; another one takes its
        // place only when the user agrees, as a new search does, and it
        // does not go on moving while the question waits.
        if (row == m_connectedRow)
            return;
        context.stopAhead();
        if (!m_deps.messages.askSwitchWhileConnected()) {
            context.keepConnection();
            return;
        }
    }
    if (context.isSearching()) {
        // The record is copied, so the request does not depend on its row later. It is set before
        // the stop, so that onSearchingFinished() finds it even if the search ends within that
        // call.
        m_pending = *item;
        stopWithReason(tr("Connection requested"));
        updateConnectButton();
        return;
    }
    // A refused request is followed by the same call as a declined question above, since
    // stopAhead() may have been called.
    if (!context.connectTo(item->connection, item->deviceTypeId))
        context.keepConnection();
}

void TabSearchingController::changeModuleSettings(const Communication::DeviceConnectionInfo& item)
{
    auto why = m_deps.addressProber ? std::make_unique<DialogWhyUnreachable>(*m_deps.addressProber)
                                    : std::make_unique<DialogWhyUnreachable>();
    why->showReasons(item.unreachableReasons, item.module);
    if (why->exec() != QDialog::Accepted) {
        why->close();
        return;
    }
    // Set before start(), so that a finish reported from within that call is not overwritten. The
    // finished signal clears it, not the closing of the dialog.
    m_moduleChangeRunning = true;
    const DevNetworkInterface proposed = why->newInterface();
    NetworkSettingsChangeDialog change;
    // Started before exec(), which holds this method until the dialog closes while its event loop
    // goes on delivering signals.
    m_deps.settingsChanger.start(item.module, proposed, &change, false);
    change.exec();
    change.close();
    why->close();
}

void TabSearchingController::disconnectClicked()
{
    if (!isBusy())
        m_deps.searchContext.disconnectDevice();
}

void TabSearchingController::searchSettingsClicked()
{
    m_deps.settingsRunner.run();
}

void TabSearchingController::onProgressChanged(int progress)
{
    m_tab->setProgress(progress);
}

void TabSearchingController::onSearchingFinished()
{
    m_tab->showSearchFinished();
    m_tab->addLogLine(tr("Search finished"));
    if (m_pending) {
        // Copied and reset before connecting, because updateConnectButton() reports 0 for as long
        // as m_pending is set.
        const Communication::DeviceConnectionInfo pending = *m_pending;
        m_pending.reset();
        if (!isBusy())
            m_deps.searchContext.connectTo(pending.connection, pending.deviceTypeId);
        // The button leaves state 0 once the context reports the request.
        updateConnectButton();
        // Leaves out the notice below: the search was cut short for a chosen device.
        return;
    }
    if (m_table.isEmpty()) {
        NoDeviceDialog notice(m_deps.parentWidget ? m_deps.parentWidget() : nullptr);
        notice.exec();
    }
}

void TabSearchingController::onModuleChangerFinished(bool)
{
    // Cleared whatever the result, so a failed change does not go on blocking searches.
    m_moduleChangeRunning = false;
}

void TabSearchingController::onNewLogLine(QString line)
{
    m_tab->addLogLine(line);
}

void TabSearchingController::onConnectionStateChanged()
{
    updateConnectButton();
}

void TabSearchingController::onConnectedToIdx(int idx)
{
    // connectClicked() compares against this row to ignore a click on the device already in use.
    m_connectedRow = idx;
    m_table.onItemConnectionStateChanged(idx, true);
}

void TabSearchingController::onDisconnectedFromIdx(int idx)
{
    // Matches no row, so any device can be chosen again.
    m_connectedRow = -1;
    m_table.onItemConnectionStateChanged(idx, false);
}

} // namespace Common

#include "moc_TabSearchingController.cpp"
