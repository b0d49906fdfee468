#pragma once

#include "common/communication/records/DevNetworkInterface.h"
#include "common/search/discovery/ModuleSearch.h"
#include "common/search/network/DirectConnectionTarget.h"
#include "common/search/network/FoundModuleList.h"
#include "common/search/network/NetworkCheckSetup.h"

#include <QHostAddress>
#include <QObject>
#include <QVariant>

class QTimer;

namespace Common::Communication {

class AbstractInterfaceModule;
class ILogger;
class IMacIpMapper;
class ISearchInfo;
class ISearchUtilsCreator;
class ITibboBaudChangeInfo;
class NetworkDevInfoGetter;
class ServersManager;

// The network half of a search: finds modules by broadcast, reports the ones
// the PC cannot reach and checks the device behind each reachable one, and
// optionally a directly given address. Progress runs on a fixed time base,
// then waits for the checks still running; 100 is its end.
class NetworkSearch : public QObject
{
    Q_OBJECT

public:
    struct Deps
    {
        ISearchUtilsCreator& searchUtilsCreator;
        const ISearchInfo& searchInfo;
        const ITibboBaudChangeInfo& tibboBaudChangeInfo;
        ILogger& logger;
        IMacIpMapper& macIpMapper;
        ServersManager& serversManager;
    };

    static constexpr int kTickMs = 100;
    static constexpr int kTicks = 80;
    static constexpr int kRetryMs = 1000;

    struct Setup
    {
        int tickMs = kTickMs;
        int ticks = kTicks;
        int retryMs = kRetryMs;
        INetworkInterfaceLister* lister = nullptr;  // none: the system's interfaces
        int deferralMs = ModuleSearch::kDeferralMs;
        NetworkCheckSetup checks;
    };

    explicit NetworkSearch(const Deps& deps, QObject* parent = nullptr);
    NetworkSearch(const Deps& deps, const Setup& setup, QObject* parent = nullptr);

    void setDirectConnection(const QHostAddress& address, int port);
    void clearDirectConnection();

    void start();
    void stop();

signals:
    void deviceFound(QVariant result);
    void progress(int progress);
    void newLogLine(QString line);
    void tryToFinish();

public slots:
    void onTimeout();
    void onTryToFinish();

private:
    void onModuleFound(AbstractInterfaceModule* module);

    Deps m_deps;
    Setup m_setup;
    DirectConnectionTarget m_directConnection;
    FoundModuleList m_foundModules;
    NetworkDevInfoGetter* m_deviceChecker;
    QTimer* m_progressTimer;
    QTimer* m_retryTimer;
    int m_tick = 0;
    ModuleSearch* m_discovery;
    bool m_stopping = false;
};

} // namespace Common::Communication
