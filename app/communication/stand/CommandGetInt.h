#pragma once

#include "app/communication/stand/CommandStand.h"

namespace Ryn::Communication {

// A stand query answered with a decimal integer.
class CommandGetInt : public CommandStand
{
    Q_OBJECT
public:
    using CommandStand::CommandStand;

    qint32 value() const { return m_value; }

    // A line that is no integer is not the answer: it goes on to the line
    // handler and the command keeps waiting.
    bool handleLine(const QByteArray& line) override;
    int dataReplyLines() const override { return 1; }

private:
    qint32 m_value = 0;
};

} // namespace Ryn::Communication
