/*
 * Brings search and connection to an end step by step, driven by the search context's signals.
 * stopAndCheck() asks for one stop and returns; the signal that follows makes onActionFinished()
 * call it again, until nothing runs and `finished` is emitted.
 */
#include "common/shell/context/ConnectionSearchStopper.h"

#include "common/search/context/SearchContext.h"

namespace Common {

ConnectionSearchStopper::ConnectionSearchStopper(Communication::SearchContext& searchContext,
                                                 QObject* parent)
    : QObject(parent),
      m_searchContext(searchContext)
{
    connect(&m_searchContext, &Communication::SearchContext::connectionStateChanged, this,
            &ConnectionSearchStopper::onActionFinished);
    connect(&m_searchContext, &Communication::SearchContext::searchingFinished, this,
            &ConnectionSearchStopper::onActionFinished);
    connect(&m_searchContext, &Communication::SearchContext::releaseDeclined, this,
            &ConnectionSearchStopper::onReleaseDeclined);
}

bool ConnectionSearchStopper::stopAndCheck()
{
    // Until this is set, the slots ignore the signals of normal searching and connecting.
    m_started = true;
    if (m_finishedEmitted)
        return true;
    const bool searching = m_searchContext.isSearching();
    const bool connected = m_searchContext.isConnected();
    if (!searching && !connected && !m_searchContext.isConnectionInProgress())
        return true;
    // With a device connected and a search running, the device goes first and the search on the
    // next pass. During a connection attempt neither branch applies, and the next signal brings
    // another check.
    if (connected)
        m_searchContext.disconnectDevice();
    else if (searching)
        m_searchContext.stopSearching();
    return false;
}

void ConnectionSearchStopper::onActionFinished()
{
    if (!m_started || m_finishedEmitted)
        return;
    if (stopAndCheck()) {
        // Set before the signal, so a receiver that calls stopAndCheck() gets true and `finished`
        // is not emitted twice.
        m_finishedEmitted = true;
        emit finished();
    }
}

void ConnectionSearchStopper::onReleaseDeclined()
{
    if (!m_started || m_finishedEmitted)
        return;
    // Later signals are ignored again until the next stopAndCheck().
    m_started = false;
    emit cancelled();
}

} // namespace Common

#include "moc_ConnectionSearchStopper.cpp"
