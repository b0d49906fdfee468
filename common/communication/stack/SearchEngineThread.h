#pragma once

#include "common/search/COMSearch.h"
#include "common/search/network/NetworkSearch.h"

#include <QThread>

namespace Common::Communication {

class SearchEngineInterface;

// The search engine's own thread: builds both halves of the search and the
// engine facade over them, moves the facade in and runs until destroyed.
class SearchEngineThread : public QThread
{
    Q_OBJECT
public:
    struct Deps
    {
        ISearchUtilsCreator& searchUtilsCreator;
        const ISearchInfo& searchInfo;
        const ITibboBaudChangeInfo& tibboBaudChangeInfo;
        ILogger& logger;
        ServersManager& serversManager;
        IMacIpMapper& macIpMapper;
        // Where serial ports are listed; the system's by default.
        const ISerialPortLister* ports = nullptr;
    };

    explicit SearchEngineThread(const Deps& deps);
    // Quits and waits; the facade goes with the thread's finish.
    ~SearchEngineThread() override;

    SearchEngineInterface& engine() { return *m_engine; }

private:
    SearchEngineInterface* m_engine;
};

} // namespace Common::Communication
