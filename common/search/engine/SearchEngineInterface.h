#pragma once

#include <QHostAddress>
#include <QObject>
#include <QVariant>

namespace Common::Communication {

// A device search as the search context sees it: started and stopped from
// any thread, reporting found devices, log lines, progress and its end.
class SearchEngineInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

public slots:
    virtual void startSearch(bool useSerial, bool useNetwork, bool useDirectConnection,
                             QHostAddress directConnectionAddress, int directConnectionPort) = 0;
    virtual void stopSearch() = 0;

signals:
    void searchingFinished();
    // A DeviceConnectionInfo.
    void newDeviceFound(QVariant dev);
    void newLogLine(QString line);
    void progressChanged(int progress);
};

} // namespace Common::Communication
