/*
 * Builds the communication objects and wires them together, so that connection events from
 * m_extendedManager reach both the search context and the settings changer. Members are built in
 * the order the header declares them, whatever order the initializer list has, and later ones take
 * references to earlier ones. The search thread already runs when the constructor body begins; the
 * communication thread starts there. On teardown the communication thread is stopped first, while
 * the objects it may use still exist.
 */
#include "common/communication/stack/CommunicationStack.h"

#include "common/search/ISearchUtilsCreatorCreator.h"

namespace Common::Communication {

CommunicationStack::CommunicationStack(INetworkSettingsChangeNotifiable& notifiable,
                                       ISearchUtilsCreatorCreator& creatorCreator,
                                       const ISearchInfo& searchInfo,
                                       const ITibboBaudChangeInfo& tibboBaudChangeInfo,
                                       const ISearchModeSettings& searchModes,
                                       IConnectionStateChangeDispatcher& dispatcher,
                                       const ISerialPortLister* ports,
                                       const ModuleEnvironment& moduleEnv)
    : m_interfaces(m_servers),
      m_searchUtilsCreator(creatorCreator.createSearchUtilsCreator(m_log, m_interfaces)),
      m_storageGetter(m_storage),
      m_creator(m_storageGetter, m_interfaces),
      m_manager(std::make_unique<ConnectionManager>(m_targets, m_creator, &m_thread)),
      m_extendedManager({dispatcher, *m_manager, m_storage, m_infoGetters}),
      m_changer(notifiable, m_extendedManager, m_log, nullptr, moduleEnv),
      m_searchThread({*m_searchUtilsCreator, searchInfo, tibboBaudChangeInfo, m_log, m_servers,
                      m_mapper, ports}),
      m_searchContext({searchInfo, searchModes, m_searchThread.engine(),
                       m_extendedManager, m_storage})
{
    // m_manager was given this thread's address before it was started; the thread starts only once
    // all members are built.
    m_thread.start(QThread::InheritPriority);
    // The mapper is declared after the listeners and so built later, which is why it is handed
    // over here and not in their constructor.
    m_servers.setMacIpMapper(&m_mapper);
    // The search context follows the extended manager, which reports a
    // connection only after the identity read and refuses requests during
    // it, so the context never counts a device as connected that is being
    // let go.
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::connectingToDevice,
                     &m_searchContext, &SearchContext::nonConnectingTo);
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::connectedToDevice,
                     &m_searchContext, &SearchContext::nonConnection);
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::disconnectedFromDevice,
                     &m_searchContext, &SearchContext::nonDisconnection);
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::failedToConnectToDevice,
                     &m_searchContext, &SearchContext::nonFailedConnection);
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::disconnectionFinished,
                     &m_searchContext, &SearchContext::onDisconnectionFinished);
    // The changer is built before the search context, so it can learn of it only now.
    m_changer.setInterfaceUpdatable(&m_searchContext);
    // Queued, unlike the connections above: the changer's slots run later from its thread's event
    // loop, not inside the manager's emit.
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::connectedToDevice, &m_changer,
                     &NetworkSettingsChanger::onConnection, Qt::QueuedConnection);
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::disconnectedFromDevice,
                     &m_changer, &NetworkSettingsChanger::onDisconnection, Qt::QueuedConnection);
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::failedToConnectToDevice,
                     &m_changer, &NetworkSettingsChanger::onConnectingFail, Qt::QueuedConnection);
    QObject::connect(&m_extendedManager, &ExtendedConnectionManager::disconnectionFinished,
                     &m_changer, &NetworkSettingsChanger::onDisconnectionFinished,
                     Qt::QueuedConnection);
}

CommunicationStack::~CommunicationStack()
{
    // Harmless when the owner has already stopped the thread: quitting and waiting on a finished
    // thread return at once.
    stopThread();
    // Empties the map only; the getters its pointers lead to are not deleted.
    m_infoGetters.clear();
}

void CommunicationStack::stopThread()
{
    // Ends the event loop once the running slot returns, so wait can block for that long. Call it
    // from another thread, as a thread cannot wait for itself.
    m_thread.quit();
    m_thread.wait();
}

} // namespace Common::Communication
