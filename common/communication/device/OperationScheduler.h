#pragma once

#include "common/communication/device/EngineOperation.h"

#include <QList>

#include <mutex>
#include <optional>

namespace Common::Communication {

// Admission of a device engine's operations, callable from any thread: one
// operation current; a drop may wait in front of everything; exactly one
// operation may wait behind an echo; the rest is refused.
class OperationScheduler
{
public:
    enum AddResult : int {
        Queued = 0,
        MadeCurrent = 1,
        Refused = 2,
    };

    int add(const EngineOperation& op);
    std::optional<EngineOperation> current() const;
    // Clears the current operation; true when a pending one became current.
    bool advance();
    int pendingCount() const;

private:
    mutable std::mutex m_mutex;
    std::optional<EngineOperation> m_current;
    QList<EngineOperation> m_pending;
};

} // namespace Common::Communication
