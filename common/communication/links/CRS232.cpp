#include "common/communication/links/CRS232.h"

#include <algorithm>

#include <QSerialPort>
#include <QSocketNotifier>
#include <QTimer>

namespace Common::Communication {

bool CRS232::Settings::setBaudRate(int baud)
{
    return m_port->setBaudRate(baud, QSerialPort::AllDirections);
}

bool CRS232::Settings::setParity(QSerialPort::Parity parity)
{
    return m_port->setParity(parity);
}

int CRS232::Settings::baudRate() const
{
    return m_port->baudRate(QSerialPort::AllDirections);
}

QSerialPort::Parity CRS232::Settings::parity() const
{
    return m_port->parity();
}

CRS232::CRS232(const QString& portName, int baudRate, const QString& label, QObject* parent,
               int settlingTimeMs)
    : CInterfaceCommon(parent), m_port(new QSerialPort(portName, this)), m_settings(m_port),
      m_label(label), m_settlingTimer(new QTimer(this))
{
    m_port->setBaudRate(baudRate, QSerialPort::AllDirections);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    connect(m_port, &QSerialPort::readyRead, this, &CInterface::readyRead);
    connect(m_port, &QSerialPort::readyRead, this, [this] { m_portErrorsInRow = 0; });
    connect(m_port, &QSerialPort::bytesWritten, this, [this] { m_portErrorsInRow = 0; });
    connect(m_port, &QSerialPort::errorOccurred, this, &CRS232::onPortError);

    m_settlingTimer->setSingleShot(true);
    m_settlingTimer->setInterval(settlingTimeMs);
    connect(m_settlingTimer, &QTimer::timeout, this, &CRS232::onDeferredOpenTimer);
}

bool CRS232::open()
{
    m_portErrorsInRow = 0;
    m_portLost = false;
    if (!m_port->open(QIODevice::ReadWrite)) {
        setState(InterfaceClosed);
        return false;
    }
    m_settlingTimer->start();
    return true;
}

void CRS232::onDeferredOpenTimer()
{
    if (!m_port->isOpen())
        return;
    // Drop what was read already and what still waits in the driver.
    m_port->readAll();
    m_port->clear(QSerialPort::Input);
    setState(InterfaceReady);
}

void CRS232::onPortError(QSerialPort::SerialPortError error)
{
    // On a descriptor whose other end is gone the port reports an error for
    // every poll of its reader, and of its writer while bytes wait, in a tight
    // loop. Or just once: a read that ends in an I/O error (an unplugged
    // adapter's, or one left in errno by an earlier call when the hung-up
    // descriptor's read returns nothing) is a resource error, for which the
    // port stops its reader for good. Either way the port is lost: stop the
    // polling at once (pause the port's read notifier, drop the bytes that
    // cannot leave) and close the link, so that the loss is known now and not
    // when an echo goes unanswered. The close waits for the port to be done
    // reporting.
    if (m_portLost
        || (error != QSerialPort::ReadError && error != QSerialPort::WriteError
            && error != QSerialPort::ResourceError))
        return;
    const bool readerGone = error == QSerialPort::ResourceError && !readNotifierEnabled();
    if (!readerGone && ++m_portErrorsInRow < kPortErrorsInRowLimit)
        return;
    // What the port reports from here on (the clear's own failure) is this
    // same loss.
    m_portLost = true;
    m_portErrorsInRow = 0;
    for (QSocketNotifier* notifier : readNotifiers())
        notifier->setEnabled(false);
    m_port->clear(QSerialPort::Output);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_port->isOpen())
                close();
        },
        Qt::QueuedConnection);
}

QList<QSocketNotifier*> CRS232::readNotifiers() const
{
    QList<QSocketNotifier*> readers;
    const auto notifiers = m_port->findChildren<QSocketNotifier*>();
    for (QSocketNotifier* notifier : notifiers) {
        if (notifier->type() == QSocketNotifier::Read)
            readers << notifier;
    }
    return readers;
}

bool CRS232::readNotifierEnabled() const
{
    const auto readers = readNotifiers();
    return std::any_of(readers.cbegin(), readers.cend(),
                       [](const QSocketNotifier* notifier) { return notifier->isEnabled(); });
}

bool CRS232::write(const QByteArray& data)
{
    if (!m_port->isOpen())
        return false;
    return m_port->write(data) == data.size();
}

QByteArray CRS232::readAll()
{
    return m_port->readAll();
}

bool CRS232::close()
{
    m_port->close();
    setState(InterfaceClosed);
    return true;
}

void CRS232::discardInput()
{
    m_port->readAll();
}

QString CRS232::description() const
{
    // The same text as the connection record's, for the log.
    return connectionInfo().toString();
}

CInterface::ISerialInterfaceSettings* CRS232::serialSettings()
{
    return &m_settings;
}

int CRS232::interfaceType() const
{
    return Serial;
}

ConnectionInfo CRS232::connectionInfo() const
{
    return ConnectionInfo(SerialConnectionInfo(portName(), m_settings.baudRate(), m_label));
}

QString CRS232::portName() const
{
    return m_port->portName();
}

} // namespace Common::Communication

#include "moc_CRS232.cpp"
