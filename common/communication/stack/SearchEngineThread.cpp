/*
 * Builds the serial and network searches, joins them in one engine behind a facade, and starts a
 * thread whose event loop runs the facade's queued slots. The constructor runs in the creating
 * thread.
 */
#include "common/communication/stack/SearchEngineThread.h"

#include "common/search/engine/SearchEngineImpl.h"
#include "common/search/engine/SearchEngineInterfeaceImplementation.h"

namespace Common::Communication {

namespace {

COMSearch::Deps serialDeps(const SearchEngineThread::Deps& deps)
{
    COMSearch::Deps serial{deps.searchUtilsCreator, deps.searchInfo};
    // A null lister leaves the ports field at its own default.
    if (deps.ports)
        return COMSearch::Deps{deps.searchUtilsCreator, deps.searchInfo, *deps.ports};
    return serial;
}

} // namespace

SearchEngineThread::SearchEngineThread(const Deps& deps)
{
    auto* serial = new COMSearch(serialDeps(deps));
    auto* network = new NetworkSearch({deps.searchUtilsCreator, deps.searchInfo,
                                       deps.tibboBaudChangeInfo, deps.logger, deps.macIpMapper,
                                       deps.serversManager});
    auto* engine = new SearchEngineImpl(serial, network);
    m_engine = new SearchEngineInterfeaceImplementation(engine);
    // Moved before the start, while the facade still belongs to the calling thread, as
    // moveToThread requires.
    m_engine->moveToThread(this);
    connect(this, &QThread::finished, m_engine, &QObject::deleteLater);
    start(QThread::InheritPriority);
}

SearchEngineThread::~SearchEngineThread()
{
    // Without the wait a running QThread would be destroyed.
    quit();
    wait();
}

} // namespace Common::Communication

#include "moc_SearchEngineThread.cpp"
