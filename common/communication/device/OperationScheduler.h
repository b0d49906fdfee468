#pragma once

#include "common/communication/device/EngineOperation.h"

#include <QList>

#include <mutex>
#include <optional>

namespace Common::Communication {

// Admission of a device engine's operations, callable from any thread: one
// operation current; a drop may wait in front of everything; an urgent
// command (a stop) waits in front of everything else, withdrawing the
// commands that wait and overtaking a command or an echo on its way;
// exactly one operation may wait behind an echo; the rest is refused.
class OperationScheduler
{
public:
    enum AddResult : int {
        Queued = 0,
        MadeCurrent = 1,
        Refused = 2,
        // Queued first; the current command or echo is to be cut short.
        Overtakes = 3,
    };

    int add(const EngineOperation& op);
    std::optional<EngineOperation> current() const;
    // Clears the current operation; true when a pending one became current.
    bool advance();
    int pendingCount() const;
    // An urgent command waits in front: the current command or echo, if it
    // has not gone out yet, must not go out at all.
    bool urgentWaits() const;
    // The waiting commands an urgent one has withdrawn since the last call.
    QList<EngineOperation> takeWithdrawn();

private:
    // Under the lock, with a current operation that is not a drop.
    int addUrgent(const EngineOperation& op);

    mutable std::mutex m_mutex;
    std::optional<EngineOperation> m_current;
    QList<EngineOperation> m_pending;
    QList<EngineOperation> m_withdrawn;
};

} // namespace Common::Communication
