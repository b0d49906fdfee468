/*
 * Starts the requested halves of a search and merges what they report into one stream of signals.
 * Found devices and log lines pass straight through, while progress is stored per half and
 * combined. A half is over when it reports exactly 100, and the search ends when the combined
 * value reaches 100.
 */
#include "common/search/engine/SearchEngineImpl.h"

#include "common/search/COMSearch.h"
#include "common/search/network/NetworkSearch.h"

namespace Common::Communication {

namespace {

constexpr int kDone = 100;

} // namespace

SearchEngineImpl::SearchEngineImpl(COMSearch* serialSearch, NetworkSearch* networkSearch,
                                   QObject* parent)
    : QObject(parent)
    , m_serialSearch(serialSearch)
    , m_networkSearch(networkSearch)
{
    // As children, both halves follow when this object is moved to another thread.
    m_serialSearch->setParent(this);
    m_networkSearch->setParent(this);
    connect(m_serialSearch, &COMSearch::progress, this, &SearchEngineImpl::onCOMProgressChange);
    connect(m_serialSearch, &COMSearch::deviceFound, this, &SearchEngineImpl::newDeviceFound);
    connect(m_serialSearch, &COMSearch::newLogLine, this, &SearchEngineImpl::newLogLine);
    connect(m_networkSearch, &NetworkSearch::progress, this,
            &SearchEngineImpl::onNetworkProgressChange);
    connect(m_networkSearch, &NetworkSearch::deviceFound, this, &SearchEngineImpl::newDeviceFound);
    connect(m_networkSearch, &NetworkSearch::newLogLine, this, &SearchEngineImpl::newLogLine);
}

void SearchEngineImpl::search(bool useSerial, bool useNetwork, bool useDirectConnection,
                              QHostAddress directConnectionAddress, int directConnectionPort)
{
    m_useSerial = useSerial;
    m_useNetwork = useNetwork;
    // A half that was not asked for counts as done from the start, so any progress it reports is
    // ignored.
    m_networkDone = !useNetwork;
    m_serialDone = !useSerial;
    m_networkProgress = 0;
    m_serialProgress = 0;

    // Cleared on every search, or an address given for an earlier one would be checked again.
    m_networkSearch->clearDirectConnection();
    if (useNetwork && useDirectConnection)
        m_networkSearch->setDirectConnection(directConnectionAddress, directConnectionPort);

    // Sent before the halves start, so that it comes ahead of anything they report while starting.
    emit progressChanged(0);
    // With no half to run nothing else would ever end the search.
    if (!useSerial && !useNetwork) {
        reportProgress();
        return;
    }
    if (useSerial)
        m_serialSearch->start();
    if (useNetwork)
        m_networkSearch->start();
}

void SearchEngineImpl::stopSearching()
{
    // This does not end the search by itself: the end is still reported only when the running
    // halves reach 100.
    if (m_useSerial)
        m_serialSearch->stop();
    if (m_useNetwork)
        m_networkSearch->stop();
}

void SearchEngineImpl::onCOMProgressChange(int progress)
{
    // Reports after the half's 100 are dropped; a repeated one would otherwise announce the end
    // again.
    if (m_serialDone)
        return;
    m_serialProgress = progress;
    m_serialDone = progress == kDone;
    reportProgress();
}

void SearchEngineImpl::onNetworkProgressChange(int progress)
{
    if (m_networkDone)
        return;
    m_networkProgress = progress;
    m_networkDone = progress == kDone;
    reportProgress();
}

void SearchEngineImpl::reportProgress()
{
    const int serial = m_serialDone ? kDone : m_serialProgress;
    const int network = m_networkDone ? kDone : m_networkProgress;
    int combined = kDone;
    // The division rounds down, so 100 and 99 give 99 and the end cannot be announced before both
    // halves are done. With neither half in use the value stays at 100.
    if (m_useSerial && m_useNetwork)
        combined = (serial + network) / 2;
    else if (m_useSerial)
        combined = serial;
    else if (m_useNetwork)
        combined = network;
    emit progressChanged(combined);
    if (combined == kDone)
        emit searchingFinished();
}

} // namespace Common::Communication

#include "moc_SearchEngineImpl.cpp"
