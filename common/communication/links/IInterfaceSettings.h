#pragma once

#include <QVariant>

namespace Common::Communication {

// Keyed view of a link's settings: key 0 baud rate (int), key 1 parity
// (QSerialPort::Parity).
class IInterfaceSettings
{
public:
    enum Key : int {
        BaudRate = 0,
        Parity = 1,
    };

    virtual ~IInterfaceSettings() = default;

    virtual bool set(int key, const QVariant& value) = 0;
    virtual QVariant get(int key) = 0;
    virtual QVariant available(int key) = 0;
};

} // namespace Common::Communication
