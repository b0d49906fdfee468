#pragma once

#include "common/communication/records/ConnectionInfo.h"
#include "common/communication/records/DevNetworkInterface.h"
#include "common/communication/records/DeviceInfo.h"
#include "common/search/network/NetworkCheckSetup.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <optional>

namespace Common::Communication {

class AsyncDevInfoGetter;
class ILogger;
class ISearchUtilsCreator;
class ITibboBaudChangeInfo;
class TibboSearchBaudChanger;

// Looks for the device behind a Tibbo module at several serial baud rates:
// switches the module's rate, checks, and goes on to the next rate until the
// device answers.
class TibboBaudDevInfoGetter : public QObject
{
    Q_OBJECT

public:
    TibboBaudDevInfoGetter(ISearchUtilsCreator& creator, ILogger& logger,
                           const ITibboBaudChangeInfo& baudInfo, int deviceType,
                           const DevNetworkInterface& module, QObject* parent = nullptr,
                           const NetworkCheckSetup& setup = {});

    // The rates tried, in order: 115200 and 9600 first, then the module's
    // other rates, each only when the record includes it.
    static QList<int> ratesToTry(const ITibboBaudChangeInfo& baudInfo);

    // False when no rate is left to try; finished(false) follows all the same.
    bool start();

    DeviceInfo deviceInfo() const { return m_deviceInfo; }
    ConnectionInfo connectionInfo() const { return m_connection; }
    std::optional<int> foundBaudRate() const { return m_foundRate; }

signals:
    void finished(bool success);

public slots:
    void onDevInfoGetterFinished(bool success);
    void onBaudChangeFinished(bool success);

private:
    bool tryNextRate();
    void fail();

    ISearchUtilsCreator& m_creator;
    const ITibboBaudChangeInfo& m_baudInfo;
    int m_deviceType;
    DevNetworkInterface m_module;
    NetworkCheckSetup m_setup;
    TibboSearchBaudChanger* m_changer;
    QPointer<AsyncDevInfoGetter> m_check;
    DeviceInfo m_deviceInfo;
    ConnectionInfo m_connection;
    std::optional<int> m_foundRate;
    QList<int> m_rates;
    bool m_rateChanged = false;
    bool m_restoring = false;
};

} // namespace Common::Communication
