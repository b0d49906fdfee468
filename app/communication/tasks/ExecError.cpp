/*
 * Wraps a task's error in a QVariant and unwraps it again, so that it can travel through the
 * tasks' finished signals.
 */
#include "app/communication/tasks/ExecError.h"

namespace Ryn::Communication::Stand {

QVariant ExecError::toVariant() const
{
    return QVariant::fromValue(*this);
}

ExecError ExecError::fromVariant(const QVariant& value)
{
    if (value.canConvert<ExecError>())
        return value.value<ExecError>();
    return ExecError{};
}

void registerTaskMetaTypes()
{
    qRegisterMetaType<ExecError>("Ryn::Communication::Stand::ExecError");
}

} // namespace Ryn::Communication::Stand
