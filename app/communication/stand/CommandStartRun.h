#pragma once

#include "app/communication/stand/CommandSendString.h"

namespace Ryn::Communication {

// "StartAndSend()": written once. Written again after a silence it would
// begin a second run once the first has ended, so a silence is waited out;
// the run's first result line or its end confirms the start as well as the
// stand's "OK", whose loss then does not matter.
class CommandStartRun : public CommandSendString
{
    Q_OBJECT
public:
    using CommandSendString::CommandSendString;

    bool handleLine(const QByteArray& line) override;
    bool writtenOnce() const override { return true; }
};

} // namespace Ryn::Communication
