/*
 * Forwards keyed reads and writes to the serial settings of the link given to setInterface(),
 * converting between QVariant and the typed values. With no link, or a link without serial
 * settings, set() returns false and get() an invalid variant.
 */
#include "common/communication/links/InterfaceSettings.h"

namespace Common::Communication {

namespace {

QSerialPort::Parity toParity(const QVariant& value)
{
    // A variant holding the enum type itself is taken as it is. Others go through toInt(), so 2
    // and "2" both give Parity(2), while text that is no number gives NoParity.
    if (value.userType() == qMetaTypeId<QSerialPort::Parity>())
        return value.value<QSerialPort::Parity>();
    bool ok = false;
    const int parity = value.toInt(&ok);
    return ok ? QSerialPort::Parity(parity) : QSerialPort::NoParity;
}

} // namespace

CInterface::ISerialInterfaceSettings* InterfaceSettings::serial() const
{
    return m_iface ? m_iface->serialSettings() : nullptr;
}

bool InterfaceSettings::set(int key, const QVariant& value)
{
    auto* settings = serial();
    if (!settings)
        return false;
    switch (key) {
    case BaudRate: {
        bool ok = false;
        // Text that is no number is refused here and never reaches the link.
        const int baud = value.toInt(&ok);
        return ok && settings->setBaudRate(baud);
    }
    case Parity:
        return settings->setParity(toParity(value));
    default:
        return false;
    }
}

QVariant InterfaceSettings::get(int key)
{
    auto* settings = serial();
    if (!settings)
        return {};
    switch (key) {
    case BaudRate:
        return QVariant(settings->baudRate());
    case Parity:
        return QVariant(int(settings->parity()));
    default:
        return {};
    }
}

QVariant InterfaceSettings::available(int key)
{
    if (key == BaudRate)
        return QVariant(serial() != nullptr);
    return {};
}

} // namespace Common::Communication
