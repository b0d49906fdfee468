#pragma once

#include <QHostAddress>
#include <QObject>
#include <QVariant>

namespace Common::Communication {

class COMSearch;
class NetworkSearch;

// Runs the serial and the network half of one search on the search thread,
// combines their progress and reports the end once.
class SearchEngineImpl : public QObject
{
    Q_OBJECT

public:
    // Takes both halves as children.
    SearchEngineImpl(COMSearch* serialSearch, NetworkSearch* networkSearch,
                     QObject* parent = nullptr);

signals:
    void searchingFinished();
    void newDeviceFound(QVariant dev);
    void newLogLine(QString line);
    void progressChanged(int progress);

public slots:
    void search(bool useSerial, bool useNetwork, bool useDirectConnection,
                QHostAddress directConnectionAddress, int directConnectionPort);
    void stopSearching();
    void onCOMProgressChange(int progress);
    void onNetworkProgressChange(int progress);

private:
    void reportProgress();

    COMSearch* m_serialSearch;
    NetworkSearch* m_networkSearch;
    bool m_useSerial = true;
    bool m_useNetwork = true;
    bool m_networkDone = false;
    bool m_serialDone = false;
    int m_networkProgress = 0;
    int m_serialProgress = 0;
};

} // namespace Common::Communication
