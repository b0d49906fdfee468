#pragma once

#include <QMetaType>
#include <QSerialPort>

#include <optional>

namespace Common::Communication {

// Serial settings to apply until the module restarts; an empty one is left alone.
struct SetSerialParamsParam
{
    std::optional<int> baudRate;  // bit/s
    std::optional<QSerialPort::Parity> parity;
};

} // namespace Common::Communication

Q_DECLARE_METATYPE(Common::Communication::SetSerialParamsParam)
