#pragma once

#include <QVariant>

namespace Common::Communication {

// How one command of a task ended; empty while no outcome has arrived, and
// for a command that was never sent.
struct OperationOutcome
{
    bool present = false;
    bool ok = false;
    QVariant value;  // the requester's finish status
};

} // namespace Common::Communication
