/*
 * Sits between a caller and another link and translates the byte stream both ways. Outgoing data
 * is escaped and passed down; incoming bytes go through the parser, which splits them into one
 * signal per module message and device data that is buffered until readAll takes it. Opening,
 * closing and state changes are those of the wrapped link.
 */
#include "common/communication/inband/TibboInbandWrapper.h"

namespace Common::Communication {

TibboInbandWrapper::TibboInbandWrapper(CInterface* wrapped, QObject* parent)
    : CInterface(parent), m_wrapped(wrapped)
{
    m_wrapped->setParent(this);
    connect(m_wrapped, &CInterface::readyRead, this, &TibboInbandWrapper::onWrappedReadyRead);
    connect(m_wrapped, &CInterface::stateChanged, this, &CInterface::stateChanged);
}

bool TibboInbandWrapper::open()
{
    return m_wrapped->open();
}

bool TibboInbandWrapper::write(const QByteArray& data)
{
    QByteArray escaped = data;
    // The bytes 41 FF 42 leave as 41 FF FF 42; a lone FF would read as the start of a module
    // sequence.
    escaped.replace(QByteArray(1, char(0xFF)), QByteArray(2, char(0xFF)));
    return m_wrapped->write(escaped);
}

QByteArray TibboInbandWrapper::readAll()
{
    QByteArray data;
    data.swap(m_readBuffer);
    return data;
}

bool TibboInbandWrapper::close()
{
    return m_wrapped->close();
}

void TibboInbandWrapper::discardInput()
{
    m_wrapped->discardInput();
}

QString TibboInbandWrapper::description() const
{
    return m_wrapped->description();
}

CInterface::ISerialInterfaceSettings* TibboInbandWrapper::serialSettings()
{
    return m_wrapped->serialSettings();
}

int TibboInbandWrapper::interfaceType() const
{
    return m_wrapped->interfaceType();
}

ConnectionInfo TibboInbandWrapper::connectionInfo() const
{
    return m_wrapped->connectionInfo();
}

bool TibboInbandWrapper::sendInband(const QByteArray& message)
{
    return m_wrapped->write(QByteArray("\xFF\x02", 2) + message + '\r');
}

void TibboInbandWrapper::onWrappedReadyRead()
{
    // Messages are announced before the device data of the same read, whatever their order in the
    // stream.
    const QList<QByteArray> messages = m_parser.feed(m_wrapped->readAll());
    for (const QByteArray& message : messages)
        emit tibboCommandReceived(message);
    const QByteArray data = m_parser.takeDeviceData();
    m_readBuffer += data;
    if (!data.isEmpty())
        emit readyRead();
}

} // namespace Common::Communication

#include "moc_TibboInbandWrapper.cpp"
