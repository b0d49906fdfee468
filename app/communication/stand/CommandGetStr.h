#pragma once

#include "app/communication/stand/CommandStand.h"

namespace Ryn::Communication {

// A stand query whose answer is the first line that is no status line.
class CommandGetStr : public CommandStand
{
    Q_OBJECT
public:
    using CommandStand::CommandStand;

    const QByteArray& value() const { return m_value; }

    bool handleLine(const QByteArray& line) override;
    int dataReplyLines() const override { return 1; }

private:
    QByteArray m_value;
};

} // namespace Ryn::Communication
