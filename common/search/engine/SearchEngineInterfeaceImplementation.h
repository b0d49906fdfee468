#pragma once

#include "common/search/engine/SearchEngineInterface.h"

#include <mutex>

namespace Common::Communication {

class SearchEngineImpl;

// The engine's face towards the GUI thread: hands start and stop over to the
// search thread it lives on, and drops a start while a search runs.
class SearchEngineInterfeaceImplementation : public SearchEngineInterface
{
    Q_OBJECT

public:
    // Takes the engine as a child.
    explicit SearchEngineInterfeaceImplementation(SearchEngineImpl* engine,
                                                  QObject* parent = nullptr);

    void startSearch(bool useSerial, bool useNetwork, bool useDirectConnection,
                     QHostAddress directConnectionAddress, int directConnectionPort) override;
    void stopSearch() override;

signals:
    void startRequested();
    void stopRequested();

public slots:
    void onStartRequested();
    void onStopRequested();
    void onSearchFinished();

private:
    bool m_useSerial = false;
    bool m_useNetwork = false;
    bool m_useDirectConnection = false;
    QHostAddress m_directAddress;
    int m_directPort = 0;
    std::mutex m_lock;
    bool m_running = false;
    bool m_stopping = false;
    SearchEngineImpl* m_engine;
};

} // namespace Common::Communication
