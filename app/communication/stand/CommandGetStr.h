#pragma once

#include "app/communication/stand/CommandStand.h"

namespace Ryn::Communication {

// A stand query whose answer is the first line that is not an error reply.
class CommandGetStr : public CommandStand
{
    Q_OBJECT
public:
    using CommandStand::CommandStand;

    const QByteArray& value() const { return m_value; }

    bool handleLine(const QByteArray& line) override;

private:
    QByteArray m_value;
};

} // namespace Ryn::Communication
