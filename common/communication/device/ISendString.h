#pragma once

#include <QByteArray>
#include <QtPlugin>

namespace Common::Communication {

// Raw bytes to a connected device, as the terminal types them.
class ISendString
{
public:
    virtual ~ISendString() = default;
    // True when the bytes were accepted for sending.
    virtual bool sendString(const QByteArray& bytes) = 0;
};

} // namespace Common::Communication

Q_DECLARE_INTERFACE(Common::Communication::ISendString, "Common.Communication.ISendString")
