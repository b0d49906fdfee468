/*
 * Keeps a flag that starts as false and stores a new value before signalling it, so receivers
 * calling value() already read the new one.
 */
#include "common/shell/close/Workspace.h"

namespace Common {

Workspace::Workspace(QObject* parent) : QObject(parent) {}

bool Workspace::value() const
{
    return m_value;
}

void Workspace::setValue(bool value)
{
    m_value = value;
    emit valueChanged(value);
}

} // namespace Common

#include "moc_Workspace.cpp"
