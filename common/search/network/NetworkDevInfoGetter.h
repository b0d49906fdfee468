/*
 * Gives a search one asynchronous interface for probing addresses and modules. The owner sets the
 * callbacks first, starts any number of checks, and polls hasRunningChecks() to learn when the
 * last has ended. Outcomes arrive through the callbacks, not as return values.
 */
#pragma once

#include "common/communication/records/DevNetworkInterface.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/communication/records/LanConnectionInfo.h"
#include "common/search/network/NetworkCheckSetup.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

namespace Common::Communication {

class AsyncDevInfoGetter;
class FoundModuleList;
class ILogger;
class ISearchUtilsCreator;
class ITibboBaudChangeInfo;
class TibboBaudDevInfoGetter;

// Checks whether a device answers behind a module or at a given LAN address,
// and what it is: a found device becomes a record, a silent one a log line.
class NetworkDevInfoGetter : public QObject
{
    Q_OBJECT

public:
    using LogCallback = std::function<void(const QString& line)>;
    using FoundCallback = std::function<void(const DeviceConnectionInfo& found)>;

    NetworkDevInfoGetter(ISearchUtilsCreator& creator, const FoundModuleList& foundModules,
                         ILogger& logger, int networkDeviceType,
                         const ITibboBaudChangeInfo& baudInfo, QObject* parent = nullptr,
                         const NetworkCheckSetup& setup = {});

    void setCallbacks(LogCallback log, FoundCallback found);

    void checkConnection(const LanConnectionInfo& lan);
    void checkModule(const DevNetworkInterface& module);
    // Turns false only after the finished signal of the last check has been taken up, so a search
    // can wait on it.
    bool hasRunningChecks() const;

public slots:
    void onDevInfoGetterFinished(bool success);
    void onTibboBaudDigFinished(bool success);

private:
    void report(const ConnectionInfo& connection, const DeviceInfo& device,
                DevNetworkInterface module);

    ISearchUtilsCreator& m_creator;
    // Held by reference and read when a check finishes, so the list must outlive the running
    // checks.
    const FoundModuleList& m_foundModules;
    ILogger& m_logger;
    int m_networkDeviceType;
    const ITibboBaudChangeInfo& m_baudInfo;
    NetworkCheckSetup m_setup;
    // The sets only track running jobs; ownership lies with this object as their QObject parent.
    QSet<AsyncDevInfoGetter*> m_checks;
    QSet<TibboBaudDevInfoGetter*> m_baudTries;
    LogCallback m_log;
    FoundCallback m_found;
};

} // namespace Common::Communication
