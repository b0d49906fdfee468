#pragma once

#include "common/communication/connection/ConnectionCreator.h"
#include "common/communication/connection/ConnectionManager.h"
#include "common/communication/connection/ExtendedConnectionManager.h"
#include "common/communication/connection/InterfaceFactory.h"
#include "common/communication/device/TargetManager.h"
#include "common/communication/links/MacIpMapper.h"
#include "common/communication/links/ServersManager.h"
#include "common/communication/log/Logger.h"
#include "common/communication/settingschange/NetworkSettingsChanger.h"
#include "common/communication/stack/SearchEngineThread.h"
#include "common/search/ISearchUtilsCreator.h"
#include "common/search/SearchResultStorage.h"
#include "common/search/SearchStorageDevInfoGetter.h"
#include "common/search/context/SearchContext.h"

#include <QMap>
#include <QThread>

#include <memory>

namespace Common::Communication {

class AbstractConnectionDeviceInfoGetter;
class IConnectionStateChangeDispatcher;
class INetworkSettingsChangeNotifiable;
class ISearchModeSettings;
class ISearchUtilsCreatorCreator;

// The program's one set of communication machinery: the communication
// thread, the log, the links' factory and listeners, the connection
// managers, the search engine on its thread and the search context. Built
// and wired in the GUI thread; the owner stops the thread before destroying
// it, and members go in the reverse order of their building.
class CommunicationStack
{
public:
    using InfoGetters = QMap<int, AbstractConnectionDeviceInfoGetter*>;

    CommunicationStack(INetworkSettingsChangeNotifiable& notifiable,
                       ISearchUtilsCreatorCreator& creatorCreator, const ISearchInfo& searchInfo,
                       const ITibboBaudChangeInfo& tibboBaudChangeInfo,
                       const ISearchModeSettings& searchModes,
                       IConnectionStateChangeDispatcher& dispatcher,
                       const ISerialPortLister* ports = nullptr,
                       // Where the settings changer reaches the modules.
                       const ModuleEnvironment& moduleEnv = {});
    // Stops a thread still running, since a running QThread cannot be
    // destroyed.
    ~CommunicationStack();

    CommunicationStack(const CommunicationStack&) = delete;
    CommunicationStack& operator=(const CommunicationStack&) = delete;

    QThread& thread() { return m_thread; }
    ILogger& logger() { return m_log; }
    ILogFetcher& logFetcher() { return m_log; }
    ITargetManager& targetManager() { return m_targets; }
    NetworkSettingsChanger& networkSettingsChanger() { return m_changer; }
    SearchContext& searchContext() { return m_searchContext; }
    InfoGetters& infoGetters() { return m_infoGetters; }
    ExtendedConnectionManager& connectionManager() { return m_extendedManager; }
    ServersManager& serversManager() { return m_servers; }
    IMacIpMapper& macIpMapper() { return m_mapper; }

    void stopThread();

private:
    QThread m_thread;
    Logger m_log;
    // Before the link factory, which holds it.
    ServersManager m_servers;
    InterfaceFactory m_interfaces;
    std::unique_ptr<ISearchUtilsCreator> m_searchUtilsCreator;
    SearchResultStorage m_storage;
    SearchStorageDevInfoGetter m_storageGetter;
    MacIpMapper m_mapper;
    TargetManager m_targets;
    ConnectionCreator m_creator;
    std::unique_ptr<ConnectionManager> m_manager;
    ExtendedConnectionManager m_extendedManager;
    NetworkSettingsChanger m_changer;
    SearchEngineThread m_searchThread;
    SearchContext m_searchContext;
    InfoGetters m_infoGetters;
};

} // namespace Common::Communication
