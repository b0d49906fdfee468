/*
 * Drives one network search from start() to progress(100). Broadcasts bring modules to
 * onModuleFound(), which reports the unreachable ones and passes the others to the device checker,
 * while a timer counts ticks. When the ticks run out or stop() was called, tryToFinish leads to
 * onTryToFinish(), which repeats on a second timer until no check or module read is running. Only
 * then are the shared lists and servers cleared and 100 reported.
 */
#include "common/search/network/NetworkSearch.h"

#include "common/communication/links/IMacIpMapper.h"
#include "common/communication/links/ServersManager.h"
#include "common/modules/AbstractInterfaceModule.h"
#include "common/modules/UnreachableReasons.h"
#include "common/search/ISearchInfo.h"
#include "common/search/network/NetworkDevInfoGetter.h"

#include <QTimer>

namespace Common::Communication {

NetworkSearch::NetworkSearch(const Deps& deps, QObject* parent)
    : NetworkSearch(deps, Setup{}, parent)
{
}

NetworkSearch::NetworkSearch(const Deps& deps, const Setup& setup, QObject* parent)
    : QObject(parent)
    , m_deps(deps)
    , m_setup(setup)
    , m_deviceChecker(new NetworkDevInfoGetter(deps.searchUtilsCreator, m_foundModules,
                                               deps.logger, deps.searchInfo.networkProbeType(),
                                               deps.tibboBaudChangeInfo, this, setup.checks))
    , m_progressTimer(new QTimer(this))
    , m_retryTimer(new QTimer(this))
    , m_discovery(new ModuleSearch([this](AbstractInterfaceModule* module) { onModuleFound(module); },
                                   ModuleSearch::Setup{setup.lister, setup.checks.env,
                                                       setup.deferralMs},
                                   this))
{
    m_deviceChecker->setCallbacks(
        [this](const QString& line) { emit newLogLine(line); },
        [this](const DeviceConnectionInfo& found) { emit deviceFound(QVariant::fromValue(found)); });
    m_discovery->setLogger(deps.logger);

    // Single shot, so the next tick is timed only after onTimeout() has handled this one, and the
    // last tick simply does not rearm it.
    m_progressTimer->setSingleShot(true);
    m_progressTimer->setInterval(m_setup.tickMs);
    m_retryTimer->setSingleShot(true);
    m_retryTimer->setInterval(m_setup.retryMs);
    connect(m_progressTimer, &QTimer::timeout, this, &NetworkSearch::onTimeout);
    connect(m_retryTimer, &QTimer::timeout, this, &NetworkSearch::onTryToFinish);
    connect(m_discovery, &ModuleSearch::newLogLine, this, &NetworkSearch::newLogLine);
    // Being direct, this runs onTryToFinish() inside the emit, before the emitting method goes on.
    connect(this, &NetworkSearch::tryToFinish, this, &NetworkSearch::onTryToFinish,
            Qt::DirectConnection);
}

void NetworkSearch::setDirectConnection(const QHostAddress& address, int port)
{
    m_directConnection.set(address, port);
}

void NetworkSearch::clearDirectConnection()
{
    m_directConnection.clear();
}

void NetworkSearch::start()
{
    emit newLogLine(tr("Searching via network..."));
    // Cleared before the broadcasts, or modules found after an earlier stop() would be dropped.
    m_stopping = false;
    m_deps.macIpMapper.clear();
    m_deps.serversManager.stopAll();
    emit newLogLine(tr("Sending broadcast..."));

    const bool broadcasting = m_discovery->sendBroadcasts();
    const bool direct = m_directConnection.isSet();
    // With no broadcast sent and no address given there is nothing to time, so the search goes
    // straight to its end.
    if (!broadcasting && !direct) {
        emit tryToFinish();
        return;
    }
    m_tick = 0;
    // With the defaults, 80 ticks of 100 ms give modules about eight seconds to answer.
    m_progressTimer->start();

    if (direct) {
        const LanClientInfo client = m_directConnection.client();
        emit newLogLine(tr("Checking direct connection: %1")
                            .arg(client.deviceIp.toString() + QLatin1Char(':')
                                 + QString::number(client.port)));
        // This check counts as running like those behind modules, so the search waits for it too.
        m_deviceChecker->checkConnection(LanConnectionInfo(client));
    }
}

void NetworkSearch::stop()
{
    emit newLogLine(tr("Stopping network search..."));
    // The flag does not end the search at once: the next tick sees it and takes the finishing
    // path, which still waits for running checks.
    m_stopping = true;
    m_discovery->stop();
}

void NetworkSearch::onTimeout()
{
    ++m_tick;
    // With 80 ticks, tick 40 reports 50 and tick 79 reports 98 after integer division; tick 80
    // goes on to 99 and the finish.
    if (!m_stopping && m_tick < m_setup.ticks) {
        emit progress(m_tick * 100 / m_setup.ticks);
        m_progressTimer->start();
        return;
    }
    emit newLogLine(tr("Waiting for unfinished network tasks."));
    emit progress(99);
    emit tryToFinish();
}

void NetworkSearch::onTryToFinish()
{
    // A module read still running would report into a finished search or the next one.
    if (m_deviceChecker->hasRunningChecks() || m_discovery->hasRunningReads()) {
        // There is no limit on the retries: the search ends only when every check and read has
        // ended.
        m_retryTimer->start();
        return;
    }
    m_discovery->cleanUp();
    m_deps.serversManager.stopAll();
    // Cleared only here, because a finishing check still looks up its module in this list.
    m_foundModules.clear();
    emit progress(100);
}

void NetworkSearch::onModuleFound(AbstractInterfaceModule* module)
{
    const DevNetworkInterface iface = module->devNetworkInterface();
    const ConnectionInfo connection = connectionInfoFromInterface(iface);
    // Recorded even while stopping, ahead of the test below.
    m_deps.macIpMapper.insert(iface.deviceIp().toIPv4Address(), iface.intMac());
    const QString line = connection.toString() + QStringLiteral(": NM=")
        + iface.netmask().toString() + QStringLiteral(" TP=")
        + transportProtocolStr(iface.transportProtocol()) + QStringLiteral(" RM=")
        + routingModeStr(iface.routingMode()) + QStringLiteral(" BR=")
        + QString::number(iface.baudRate());
    // This callback disposes of the module. All that is needed was copied into iface, and the
    // deferred deletion lets a caller still using the module return first.
    module->deleteLater();
    const QList<int> reasons = unreachableReasons(iface.reachabilityInfo());
    if (m_stopping)
        return;
    emit newLogLine(line);

    if (reasons.isEmpty()) {
        // Listed before the check starts, since the checker finds the module again by this
        // connection when the device answers.
        m_foundModules.append({connection.lan(), iface});
        m_deviceChecker->checkModule(iface);
        return;
    }
    emit newLogLine(connection.toString() + QStringLiteral(": ") + unreachableReasonText(reasons));
    // No device is checked here, so the record carries the reasons and the module but no device
    // information.
    DeviceConnectionInfo found;
    found.connection = connection;
    found.deviceTypeId = m_deps.searchInfo.networkProbeType();
    found.unreachableReasons = reasons;
    found.module = iface;
    emit deviceFound(QVariant::fromValue(found));
}

} // namespace Common::Communication

#include "moc_NetworkSearch.cpp"
