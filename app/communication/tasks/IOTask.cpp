/*
 * Gives up a task by cancelling it first, so that no late answer can add a second finished.
 */
#include "app/communication/tasks/IOTask.h"

#include "app/communication/tasks/ExecError.h"

namespace Ryn {

void IOTask::drop()
{
    cancel();
    Communication::Stand::ExecError error;
    error.status.kind = Communication::Stand::ExecStatus::Dropped;
    emit finished(false, error.toVariant());
}

} // namespace Ryn

#include "moc_IOTask.cpp"
