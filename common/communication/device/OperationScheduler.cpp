/*
 * Decides under one mutex whether an operation runs now, waits or is refused. add() fills the
 * current slot or the pending list, and advance() moves the first pending operation into the slot
 * when the current one ends.
 */
#include "common/communication/device/OperationScheduler.h"

#include <algorithm>

namespace Common::Communication {

int OperationScheduler::add(const EngineOperation& op)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Once a drop is current or pending everything else is refused, a second drop included, so
    // nothing is queued for a link about to go.
    if (m_current && m_current->kind() == EngineOperation::DropInterface)
        return Refused;
    const bool dropPending = std::any_of(m_pending.cbegin(), m_pending.cend(), [](const EngineOperation& p) {
        return p.kind() == EngineOperation::DropInterface;
    });
    if (dropPending)
        return Refused;
    if (!m_current) {
        m_current = op;
        return MadeCurrent;
    }
    if (op.kind() == EngineOperation::DropInterface) {
        // The drop goes ahead even of a waiting stop, and urgentWaits() is then false, as it looks
        // at the first entry only.
        m_pending.prepend(op);
        return Queued;
    }
    if (op.isUrgent())
        return addUrgent(op);
    // With an echo current, a first command is queued and a second is refused, because the list is
    // no longer empty.
    if (op.kind() != EngineOperation::Echo && m_current->kind() == EngineOperation::Echo
        && m_pending.isEmpty()) {
        m_pending.append(op);
        return Queued;
    }
    return Refused;
}

int OperationScheduler::addUrgent(const EngineOperation& op)
{
    const auto urgent = [](const EngineOperation& p) { return p.isUrgent(); };
    if (std::any_of(m_pending.cbegin(), m_pending.cend(), urgent))
        return Refused;
    // A command that has not gone out yet must not follow the stop.
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        // Other kinds, such as a waiting settings operation, stay and run after the stop.
        if (it->isOvertakable()) {
            m_withdrawn.append(*it);
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    m_pending.prepend(op);
    // Example: an echo is current and a command waits. A stop withdraws the command, becomes the
    // only pending entry and returns Overtakes; the next advance() makes it current.
    return m_current->isOvertakable() ? Overtakes : Queued;
}

QList<EngineOperation> OperationScheduler::takeWithdrawn()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QList<EngineOperation> withdrawn;
    // Swapping empties the member under the lock, so a withdrawn command is handed out only once.
    withdrawn.swap(m_withdrawn);
    return withdrawn;
}

std::optional<EngineOperation> OperationScheduler::current() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_current;
}

bool OperationScheduler::advance()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_current.reset();
    if (m_pending.isEmpty())
        return false;
    m_current = m_pending.takeFirst();
    return true;
}

int OperationScheduler::pendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pending.size();
}

bool OperationScheduler::urgentWaits() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return !m_pending.isEmpty() && m_pending.first().isUrgent();
}

} // namespace Common::Communication
