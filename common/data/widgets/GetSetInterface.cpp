/*
 * Empty defaults for the field operations: getValue answers an invalid QVariant, the others leave
 * the field untouched.
 */
#include "common/data/widgets/GetSetInterface.h"

QVariant GetSetInterface::getValue() const
{
    return QVariant();
}

void GetSetInterface::setValue(const QVariant&)
{
}

void GetSetInterface::applyInfo(int, const QVariant&)
{
}

void GetSetInterface::removeLimits()
{
}

void GetSetInterface::takeShownValue()
{
}

#include "moc_GetSetInterface.cpp"
