/*
 * Accepts start and stop calls from other threads and carries them out on the thread this object
 * lives in. A call checks and sets the flags under the lock, then emits a signal that leads back
 * to a slot here, which calls the engine. The engine's results are passed on as this object's own
 * signals, and its end clears the flags so that a new search can start.
 */
#include "common/search/engine/SearchEngineInterfeaceImplementation.h"

#include "common/search/engine/SearchEngineImpl.h"

namespace Common::Communication {

SearchEngineInterfeaceImplementation::SearchEngineInterfeaceImplementation(SearchEngineImpl* engine,
                                                                           QObject* parent)
    : SearchEngineInterface(parent)
    , m_engine(engine)
{
    // Moving this object to the search thread takes the engine along, since children move with
    // their parent.
    m_engine->setParent(this);
    connect(m_engine, &SearchEngineImpl::searchingFinished, this,
            &SearchEngineInterfeaceImplementation::onSearchFinished);
    connect(m_engine, &SearchEngineImpl::newDeviceFound, this,
            &SearchEngineInterface::newDeviceFound);
    connect(m_engine, &SearchEngineImpl::newLogLine, this, &SearchEngineInterface::newLogLine);
    connect(m_engine, &SearchEngineImpl::progressChanged, this,
            &SearchEngineInterface::progressChanged);
    // The default connection type decides at each emit: a call from another thread is queued for
    // this object's thread, one from the same thread runs at once.
    connect(this, SIGNAL(startRequested()), this, SLOT(onStartRequested()));
    connect(this, SIGNAL(stopRequested()), this, SLOT(onStopRequested()));
}

// The signals go out after unlocking: a receiver connected directly may call
// back into the facade.
void SearchEngineInterfeaceImplementation::startSearch(bool useSerial, bool useNetwork,
                                                       bool useDirectConnection,
                                                       QHostAddress directConnectionAddress,
                                                       int directConnectionPort)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Returning before the assignments leaves the running search's parameters untouched, which
        // is what lets onStartRequested read them without the lock.
        if (m_running)
            return;
        m_useSerial = useSerial;
        m_useNetwork = useNetwork;
        m_useDirectConnection = useDirectConnection;
        m_directAddress = directConnectionAddress;
        m_directPort = directConnectionPort;
        m_running = true;
        m_stopping = false;
    }
    emit startRequested();
}

void SearchEngineInterfeaceImplementation::stopSearch()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // A stop with no search running, or a second stop for the same search, has no effect.
        if (!m_running || m_stopping)
            return;
        m_stopping = true;
    }
    emit stopRequested();
}

void SearchEngineInterfeaceImplementation::onStartRequested()
{
    // Unchanged while running is set.
    m_engine->search(m_useSerial, m_useNetwork, m_useDirectConnection, m_directAddress,
                     m_directPort);
}

void SearchEngineInterfeaceImplementation::onStopRequested()
{
    m_engine->stopSearching();
}

void SearchEngineInterfeaceImplementation::onSearchFinished()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Reset before the signal goes out, so a receiver may start the next search directly from
        // its slot.
        m_running = false;
        m_stopping = false;
    }
    emit searchingFinished();
}

} // namespace Common::Communication

#include "moc_SearchEngineInterfeaceImplementation.cpp"
