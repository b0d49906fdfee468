/*
 * Each check started here ends in one of two callbacks. A module goes either to a single probe or,
 * on the Tibbo port with its address included, to a search over baud rates; a bare LAN address
 * gets the single probe. Running jobs sit in two sets until their finished signal arrives, and the
 * slots find the job through sender(). An answer from either path goes through report() to the
 * found callback, while a failed single probe becomes a log line.
 */
#include "common/search/network/NetworkDevInfoGetter.h"

#include "common/modules/ITibboBaudChangeInfo.h"
#include "common/search/AsyncDevInfoGetter.h"
#include "common/search/network/FoundModuleList.h"
#include "common/search/network/TibboBaudDevInfoGetter.h"

namespace Common::Communication {

NetworkDevInfoGetter::NetworkDevInfoGetter(ISearchUtilsCreator& creator,
                                           const FoundModuleList& foundModules, ILogger& logger,
                                           int networkDeviceType,
                                           const ITibboBaudChangeInfo& baudInfo, QObject* parent,
                                           const NetworkCheckSetup& setup)
    : QObject(parent)
    , m_creator(creator)
    , m_foundModules(foundModules)
    , m_logger(logger)
    , m_networkDeviceType(networkDeviceType)
    , m_baudInfo(baudInfo)
    , m_setup(setup)
{
}

void NetworkDevInfoGetter::setCallbacks(LogCallback log, FoundCallback found)
{
    // Either callback may be empty: both are tested before they are called.
    m_log = std::move(log);
    m_found = std::move(found);
}

void NetworkDevInfoGetter::checkConnection(const LanConnectionInfo& lan)
{
    auto* check = new AsyncDevInfoGetter(m_creator, m_networkDeviceType, ConnectionInfo(lan),
                                         m_setup.probeTimings, this);
    connect(check, &AsyncDevInfoGetter::finished, this,
            &NetworkDevInfoGetter::onDevInfoGetterFinished);
    // The check goes into the set before it starts, since the slot ignores a sender it cannot find
    // there.
    m_checks.insert(check);
    check->start();
}

void NetworkDevInfoGetter::checkModule(const DevNetworkInterface& module)
{
    // Both conditions must hold; a module on another port, or one not included, is probed once at
    // its present rate.
    if (module.udpPort() == ModuleEnvironment::kTibboPort
        && m_baudInfo.isModuleIncluded(module.deviceIp())) {
        // A child, so a try still running when the search goes is freed with it.
        auto* baudTry = new TibboBaudDevInfoGetter(m_creator, m_logger, m_baudInfo,
                                                   m_networkDeviceType, module, this, m_setup);
        connect(baudTry, &TibboBaudDevInfoGetter::finished, this,
                &NetworkDevInfoGetter::onTibboBaudDigFinished);
        // Inserted before start(), which emits finished(false) from within itself when no rate is
        // left. That is also why its result can be ignored.
        m_baudTries.insert(baudTry);
        baudTry->start();
        return;
    }
    checkConnection(connectionInfoFromInterface(module).lan());
}

bool NetworkDevInfoGetter::hasRunningChecks() const
{
    return !m_checks.isEmpty() || !m_baudTries.isEmpty();
}

void NetworkDevInfoGetter::onDevInfoGetterFinished(bool success)
{
    auto* check = qobject_cast<AsyncDevInfoGetter*>(sender());
    // remove() is false for a check already handled, so a repeated signal cannot report a device
    // twice.
    if (!check || !m_checks.remove(check))
        return;
    // The deletion waits for the event loop, so the check can still be read below.
    check->deleteLater();
    const ConnectionInfo connection = check->connectionInfo();
    if (success) {
        // The module is looked up only now, so the list must keep its entries while checks run.
        report(connection, check->deviceInfo(), m_foundModules.find(connection.lan()));
        return;
    }
    QString reason;
    switch (check->errorCode()) {
    case AsyncDevInfoGetter::ReadInfoFailed: reason = tr("does not respond to read info"); break;
    case AsyncDevInfoGetter::NoAnswer: reason = tr("does not respond"); break;
    case AsyncDevInfoGetter::ConnectionFailed: reason = tr("could not open interface!"); break;
    case AsyncDevInfoGetter::RequestRefused: reason = tr("failed to send command!"); break;
    // Other error codes end the check without a log line.
    default: return;
    }
    if (m_log)
        m_log(connection.toString() + QStringLiteral(": ") + reason);
}

void NetworkDevInfoGetter::onTibboBaudDigFinished(bool success)
{
    auto* baudTry = qobject_cast<TibboBaudDevInfoGetter*>(sender());
    if (!baudTry || !m_baudTries.remove(baudTry))
        return;
    baudTry->deleteLater();
    // A failed baud search adds no log line of its own here.
    if (!success)
        return;
    const ConnectionInfo connection = baudTry->connectionInfo();
    // This is a local copy: the rate at which the device answered replaces the listed one in the
    // report, not in the list.
    DevNetworkInterface module = m_foundModules.find(connection.lan());
    if (baudTry->foundBaudRate())
        module.setBaudRate(quint32(*baudTry->foundBaudRate()));
    report(connection, baudTry->deviceInfo(), module);
}

void NetworkDevInfoGetter::report(const ConnectionInfo& connection, const DeviceInfo& device,
                                  DevNetworkInterface module)
{
    if (!m_found)
        return;
    DeviceConnectionInfo found;
    found.connection = connection;
    found.device = device;
    found.deviceTypeId = m_networkDeviceType;
    found.module = module;
    m_found(found);
}

} // namespace Common::Communication

#include "moc_NetworkDevInfoGetter.cpp"
