/*
 * Filters the available serial ports by class and starts one SearchThreadHandler for each port
 * kept. The handlers send back log lines, progress fractions and a final result, which are merged
 * here into one stream of signals. A handler's id is its port's index in m_portProgress, so ids
 * have meaning only within one search. Handlers have no parent and delete themselves once their
 * thread has ended, which is why they are held by QPointer.
 */
#include "common/search/COMSearch.h"

#include "common/search/ISearchInfo.h"
#include "common/search/SearchThreadHandler.h"

#include <QStringList>

namespace Common::Communication {

COMSearch::COMSearch(const Deps& deps, QObject* parent)
    : QObject(parent),
      m_creator(deps.searchUtilsCreator),
      m_searchInfo(deps.searchInfo),
      m_ports(deps.ports),
      m_probeTimings(deps.probeTimings)
{
}

COMSearch::~COMSearch()
{
    // Deleting a handler blocks until its thread has ended; entries already gone are null, and
    // deleting null does nothing.
    for (const QPointer<SearchThreadHandler>& handler : qAsConst(m_handlers))
        delete handler.data();
}

// The label is returned whether or not the port is kept; only *kept carries the filter's answer,
// and it is written on every path, so it must not be null. A port described as "Bluetooth" and
// made by "FTDI" counts as Bluetooth and follows bluetoothPorts alone.
QString COMSearch::portLabel(const SerialPortEntry& port, const SearchFlags& flags, bool* kept)
{
    // The first test that matches decides; all are case-sensitive.
    if (port.description.contains(QLatin1String("Bluetooth"))) {
        *kept = flags.bluetoothPorts;
        return QStringLiteral("Bluetooth");
    }
    if (port.manufacturer.contains(QLatin1String("FTDI"))) {
        *kept = flags.ftdiPorts;
        return QStringLiteral("FTDI");
    }
    if (port.manufacturer.contains(QLatin1String("Tibbo"))) {
        *kept = flags.tibboPorts;
        return QStringLiteral("Tibbo");
    }
    *kept = flags.otherPorts;
    // The manufacturer's text is the label here, and it may be empty.
    return port.manufacturer;
}

int COMSearch::runningPorts() const
{
    int running = 0;
    // A pointer turns null when its handler is destroyed, so a port still counts for a short while
    // after its result arrived. Ports of an earlier search that are still running count too.
    for (const QPointer<SearchThreadHandler>& handler : m_handlers)
        running += handler ? 1 : 0;
    return running;
}

void COMSearch::start()
{
    const SearchFlags flags = m_searchInfo.searchFlags();
    QList<QPair<QString, QString>> ports;
    for (const SerialPortEntry& port : m_ports.availablePorts()) {
        if (port.name.isEmpty())
            continue;
        bool kept = false;
        const QString label = portLabel(port, flags, &kept);
        if (kept)
            ports.append({port.name, label});
    }
    if (ports.isEmpty()) {
        emit newLogLine(tr("No serial ports found."));
        emit progress(kFullScale);
        return;
    }
    emit progress(kStartShare);
    m_finishedPorts = 0;
    m_startedPorts = ports.size();
    QStringList names;
    for (const auto& port : qAsConst(ports))
        names << port.first;
    emit newLogLine(tr("Searching via serial ports..."));
    emit newLogLine(tr("Ports to be used during search: ") + names.join(QStringLiteral(", ")));

    m_portProgress.clear();
    // Only handlers already gone are dropped. Live ones from the last search stay listed, so the
    // destructor still waits for them, and they remain connected to stopHandler, so stop() still
    // reaches them.
    m_handlers.removeAll(nullptr);
    // Ports of the last search may still send their last fraction; their ids
    // would name this search's ports.
    for (const QPointer<SearchThreadHandler>& handler : qAsConst(m_handlers))
        disconnect(handler, nullptr, this, nullptr);
    for (int i = 0; i < ports.size(); ++i) {
        m_portProgress.append(0.0f);
        auto* handler = new SearchThreadHandler();
        // The id matches the fraction appended just above; both must exist before the handler can
        // report progress.
        handler->setId(i);
        connect(handler, &SearchThreadHandler::newLogLine, this, &COMSearch::newLogLine);
        connect(handler, &SearchThreadHandler::finished, this, &COMSearch::onFinished);
        connect(handler, &SearchThreadHandler::progress, this, &COMSearch::onProgress);
        connect(this, &COMSearch::stopHandler, handler, &SearchThreadHandler::stop);
        m_handlers.append(handler);
        handler->start(m_creator, ports.at(i).first, ports.at(i).second, m_searchInfo,
                       m_probeTimings);
    }
}

void COMSearch::stop()
{
    emit stopHandler();
}

void COMSearch::onProgress(int id, int progress, int maxProgress)
{
    // Guards the index and the division; a report that fails the test leaves the port's fraction
    // as it was.
    if (id >= 0 && id < m_portProgress.size() && maxProgress > 0)
        m_portProgress[id] = float(progress) / float(maxProgress);
    reportProgress();
}

void COMSearch::onFinished(QVariant result)
{
    // An invalid result means that the port ended without a device to report; it still counts as
    // finished.
    if (result.isValid())
        emit deviceFound(result);
    ++m_finishedPorts;
    reportProgress();
}

void COMSearch::reportProgress()
{
    // Decided by the count, not the fractions, because a port may end before its fraction reaches
    // 1.
    if (m_finishedPorts >= m_startedPorts) {
        emit progress(kFullScale);
        return;
    }
    // The 90 points above the start share are split evenly. With three ports at 1, 0.5 and 0 the
    // sum is 30 + 15 + 0, so 55 is reported.
    float sum = 0.0f;
    for (float fraction : qAsConst(m_portProgress))
        sum += fraction * float(kFullScale - kStartShare) / float(m_startedPorts);
    emit progress(int(float(kStartShare) + sum));
}

} // namespace Common::Communication

#include "moc_COMSearch.cpp"
