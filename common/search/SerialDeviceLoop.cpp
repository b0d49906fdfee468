/*
 * Probes one serial port for a device by walking a flat iteration number over the pairs of baud
 * rate and device type. start() sizes the walk, doIteration() creates one getter for the current
 * pair, and the getter's finished signal leads to onDigFinished(), which logs the outcome and
 * either ends through finish() or steps on to the next pair. The getters run one after another,
 * and a stop request is looked at only between two of them.
 */
#include "common/search/SerialDeviceLoop.h"

#include "common/communication/records/SerialConnectionInfo.h"
#include "common/search/IStoppable.h"

namespace Common::Communication {

SerialDeviceLoop::SerialDeviceLoop(ISearchUtilsCreator& creator, const QString& portName,
                                   const QString& label, const QVector<int>& baudRates,
                                   const QVector<int>& deviceTypes,
                                   const QVector<int>& continuingTypes, bool typesOuter,
                                   const IStoppable& stopper, QObject* parent)
    : SerialDeviceLoop(creator, portName, label, baudRates, deviceTypes, continuingTypes,
                       typesOuter, stopper, AsyncDevInfoGetter::Timings(), parent)
{
}

SerialDeviceLoop::SerialDeviceLoop(ISearchUtilsCreator& creator, const QString& portName,
                                   const QString& label, const QVector<int>& baudRates,
                                   const QVector<int>& deviceTypes,
                                   const QVector<int>& continuingTypes, bool typesOuter,
                                   const IStoppable& stopper,
                                   const AsyncDevInfoGetter::Timings& timings, QObject* parent)
    : QObject(parent),
      m_creator(creator),
      m_portName(portName),
      m_label(label),
      m_baudRates(baudRates),
      m_deviceTypes(deviceTypes),
      m_continuingTypes(continuingTypes),
      m_typesOuter(typesOuter),
      m_stopper(stopper),
      m_timings(timings)
{
}

void SerialDeviceLoop::start()
{
    m_iteration = 0;
    // With 3 baud rates and 2 types there are 6 probes, numbered 0 to 5.
    m_total = m_baudRates.size() * m_deviceTypes.size();
    // Nothing to try: the lists are never indexed.
    if (m_total == 0) {
        finish(false);
        return;
    }
    doIteration();
}

// The inner list turns with the remainder, the outer one with the quotient. With 2 baud rates and
// 3 types, iteration 3 gives baud index 3 % 2 = 1 when types are outer, and 3 / 3 = 1 otherwise.
int SerialDeviceLoop::baudRateAt(int iteration) const
{
    return m_typesOuter ? m_baudRates.at(iteration % m_baudRates.size())
                        : m_baudRates.at(iteration / m_deviceTypes.size());
}

// Mirror of baudRateAt(): with the same lists, iteration 3 gives type index 3 / 2 = 1 when types
// are outer, and 3 % 3 = 0 otherwise. Changing only one of the two methods would repeat some pairs
// and skip others.
int SerialDeviceLoop::deviceTypeAt(int iteration) const
{
    return m_typesOuter ? m_deviceTypes.at(iteration / m_baudRates.size())
                        : m_deviceTypes.at(iteration % m_deviceTypes.size());
}

void SerialDeviceLoop::doIteration()
{
    if (m_iteration < 0 || m_iteration >= m_total)
        return;
    const ConnectionInfo connection(
        SerialConnectionInfo(m_portName, baudRateAt(m_iteration), m_label));
    // A child, so a getter cut short by the end of the port's thread goes too.
    m_getter = new AsyncDevInfoGetter(m_creator, deviceTypeAt(m_iteration), connection, m_timings,
                                      this);
    // The slot runs inside the getter's own signal, so onDigFinished() must not delete the getter
    // outright.
    connect(m_getter, &AsyncDevInfoGetter::finished, this, &SerialDeviceLoop::onDigFinished,
            Qt::DirectConnection);
    emit progress(m_iteration, m_total);
    m_getter->start();
}

// A code outside these three cases gives an empty text, and onDigFinished() then logs nothing for
// that probe.
QString SerialDeviceLoop::failureText(int reason) const
{
    switch (reason) {
    case AsyncDevInfoGetter::ConnectionFailed: return tr("Could not open port");
    case AsyncDevInfoGetter::RequestRefused: return tr("Could not send command");
    case AsyncDevInfoGetter::ReadInfoFailed: return tr("Device did not respond to ReadInfo command");
    default: return QString();
    }
}

void SerialDeviceLoop::onDigFinished(bool success)
{
    AsyncDevInfoGetter* getter = m_getter;
    if (!getter)
        return;
    m_getter = nullptr;
    // Deletion waits for the event loop, so the reads through the local pointer below stay valid.
    getter->deleteLater();
    const QString prefix = getter->description();
    if (!success) {
        const QString text = failureText(getter->errorCode());
        if (!text.isEmpty())
            emit newLogLine(prefix + QStringLiteral(": ") + text);
    } else {
        m_foundAny = true;
        const DeviceInfo info = getter->deviceInfo();
        emit newLogLine(prefix + QStringLiteral(": ")
                        + QStringLiteral("%1 | %2 | %3 | %4")
                              .arg(info.model, info.serialNumber, info.productionDate,
                                   info.firmware));
        // A continuing type does not end the walk, so a later answer overwrites these values and
        // the last device found is the one reported.
        m_deviceInfo = info;
        m_connectionInfo = getter->connectionInfo();
        m_foundType = deviceTypeAt(m_iteration);
        if (!m_continuingTypes.contains(m_foundType)) {
            finish(true);
            return;
        }
    }
    const QString tail = QStringLiteral("%1 (%2): ").arg(m_portName, m_label);
    // Checked after the result is taken, so a stop still ends in success if this or an earlier
    // probe found a device.
    if (m_stopper.isStopped()) {
        emit newLogLine(tail + tr("Stopped"));
        finish(m_foundAny);
        return;
    }
    ++m_iteration;
    if (m_iteration < m_total) {
        doIteration();
    } else if (m_foundAny) {
        finish(true);
    } else {
        emit newLogLine(tail + tr("No device found"));
        finish(false);
    }
}

void SerialDeviceLoop::finish(bool ok)
{
    // The result goes out first, then a full bar: 1 of 1 reads as complete whatever m_total was,
    // even 0.
    emit finished(ok);
    emit progress(1, 1);
}

} // namespace Common::Communication

#include "moc_SerialDeviceLoop.cpp"
