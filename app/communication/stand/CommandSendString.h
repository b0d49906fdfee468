#pragma once

#include "app/communication/stand/CommandStand.h"

namespace Ryn::Communication {

// A stand command that the stand confirms with the single line "OK".
class CommandSendString : public CommandStand
{
    Q_OBJECT
public:
    using CommandStand::CommandStand;

    bool handleLine(const QByteArray& line) override;
    bool repliesWithStatus() const override { return true; }
};

} // namespace Ryn::Communication
