/*
 * Runs a close in two passes. tryClose() refuses the first request while work is running, keeps it
 * and starts the stop actions; onTryToClose() is then called as work ends and closes through the
 * kept request once the checks pass. cancelClose() drops the request instead.
 */
#include "common/shell/close/ProgramStopper.h"

#include "common/shell/close/IClose.h"

#include <QApplication>
#include <QDialog>

namespace Common {

ProgramStopper::ProgramStopper(QObject* parent) : QObject(parent) {}

ProgramStopper::~ProgramStopper() = default;

void ProgramStopper::addFinishedCheck(std::function<bool()> check)
{
    m_checks.append({false, std::move(check)});
}

void ProgramStopper::addStopAction(std::function<void()> action, std::function<void()> undo)
{
    m_stopActions.append(std::move(action));
    if (undo)
        m_undoActions.append(std::move(undo));
}

bool ProgramStopper::tryClose(std::unique_ptr<IClose> close)
{
    if (allFinished())
        return true;
    // A repeated request is refused without running the stop actions again, and its IClose is
    // destroyed on return.
    if (m_closePending)
        return false;
    m_closePending = true;
    m_close = std::move(close);
    m_close->disable();
    for (const auto& action : qAsConst(m_stopActions))
        action();
    // Actions that finish at once let this same call allow the close.
    return allFinished();
}

bool ProgramStopper::allFinished()
{
    for (FinishedCheck& check : m_checks) {
        if (check.done)
            continue;
        if (!check.check())
            return false;
        check.done = true;
    }
    return true;
}

void ProgramStopper::onTryToClose()
{
    if (!m_closePending || !allFinished() || !m_close)
        return;
    // A box shown while the devices were let go (a stand that did not confirm
    // its stop) is read before the window goes: closing would take it along.
    if (QWidget* box = QApplication::activeModalWidget()) {
        // Queued, so the retry runs from the event loop after the box has finished its own
        // handling; unique, so repeated calls during one box do not add up to several retries.
        const auto again = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
        if (auto* dialog = qobject_cast<QDialog*>(box))
            connect(dialog, &QDialog::finished, this, &ProgramStopper::onTryToClose, again);
        else
            connect(box, &QObject::destroyed, this, &ProgramStopper::onTryToClose, again);
        return;
    }
    // If this leads back to tryClose(), the checks are already marked done and it returns true at
    // once.
    m_close->close();
}

void ProgramStopper::cancelClose()
{
    if (!m_closePending)
        return;
    m_closePending = false;
    for (const auto& undo : qAsConst(m_undoActions))
        undo();
    // Moved out first, so no request is held any more when enable() runs; the request is destroyed
    // at the end of the method.
    const std::unique_ptr<IClose> close = std::move(m_close);
    if (close)
        close->enable();
}

} // namespace Common

#include "moc_ProgramStopper.cpp"
