/*
 * Runs the search of one port on a thread of its own and passes the results to the thread the
 * handler lives in. start() builds a SerialDeviceLoop, moves it to the thread and wires the
 * signals; onFinish() collects the result, ends the thread and arranges for the handler to delete
 * itself. The stop flag is set from outside and does not end the thread by itself.
 */
#include "common/search/SearchThreadHandler.h"

#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/ISearchInfo.h"
#include "common/search/SerialDeviceLoop.h"

namespace Common::Communication {

SearchThreadHandler::SearchThreadHandler(QObject* parent) : QObject(parent) {}

SearchThreadHandler::~SearchThreadHandler()
{
    // The port's objects go with its thread (see start()); a probe under way
    // is cut short rather than waited for.
    stop();
    // Ends the event loop, then blocks until the thread is done; the loop was given a reference to
    // this handler and must not outlive it.
    m_thread.quit();
    m_thread.wait();
}

void SearchThreadHandler::start(ISearchUtilsCreator& creator, const QString& portName,
                                const QString& label, const ISearchInfo& searchInfo,
                                const AsyncDevInfoGetter::Timings& timings)
{
    if (m_loop)
        return;
    // The filter is read once, here in the caller's thread, so later changes do not affect a
    // running search. With types 1, 2, 3 and stopsAtFound() false only for 2, continuing holds
    // just 2.
    const QVector<int> types = searchInfo.deviceTypes();
    QVector<int> continuing;
    for (int type : types) {
        if (!searchInfo.stopsAtFound(type))
            continuing.append(type);
    }
    m_loop = new SerialDeviceLoop(creator, portName, label, searchInfo.baudRates(), types,
                                  continuing, searchInfo.typesOuter(), *this, timings);
    // Once moved, the loop runs start() in the new thread, and its signals reach the handler
    // queued in the handler's own thread.
    m_loop->moveToThread(&m_thread);
    connect(m_loop, &SerialDeviceLoop::progress, this, &SearchThreadHandler::onProgress);
    connect(m_loop, &SerialDeviceLoop::newLogLine, this, &SearchThreadHandler::newLogLine);
    connect(&m_thread, &QThread::started, m_loop, &SerialDeviceLoop::start);
    connect(m_loop, &SerialDeviceLoop::finished, this, &SearchThreadHandler::onFinish);
    // However the thread ends, the loop and everything it made are deleted in it.
    connect(&m_thread, &QThread::finished, m_loop, &QObject::deleteLater);
    m_thread.start(QThread::InheritPriority);
}

void SearchThreadHandler::stop()
{
    m_stopped.store(true);
}

void SearchThreadHandler::onProgress(int progressVal, int maxProgress)
{
    emit progress(m_id, progressVal, maxProgress);
}

void SearchThreadHandler::onFinish(bool success)
{
    QVariant result;
    // The result is read before the loop is released; without success it stays an invalid
    // QVariant.
    if (success && m_loop) {
        DeviceConnectionInfo found;
        found.connection = m_loop->connectionInfo();
        found.device = m_loop->deviceInfo();
        found.deviceTypeId = m_loop->foundType();
        qRegisterMetaType<DeviceConnectionInfo>("Common::Communication::DeviceConnectionInfo");
        result = QVariant::fromValue(found);
    }
    if (m_loop)
        m_loop->deleteLater();
    m_loop = nullptr;
    // Connected only now, so a handler deleted earlier by its owner is not scheduled for deletion
    // as well, and before quit(), so the signal cannot be missed.
    connect(&m_thread, &QThread::finished, this, &QObject::deleteLater);
    m_thread.quit();
    emit finished(result);
}

} // namespace Common::Communication

#include "moc_SearchThreadHandler.cpp"
