#include "common/communication/links/CRS232.h"

#include <QSerialPort>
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

    m_settlingTimer->setSingleShot(true);
    m_settlingTimer->setInterval(settlingTimeMs);
    connect(m_settlingTimer, &QTimer::timeout, this, &CRS232::onDeferredOpenTimer);
}

bool CRS232::open()
{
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
    return QStringLiteral("%1 (%2,%3)").arg(portName(), m_label).arg(m_settings.baudRate());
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
