/*
 * Lets code read and replace a unit text without knowing its storage.
 */
#pragma once

#include <QString>

namespace Common {

class IUnit
{
public:
    virtual ~IUnit() = default;
    virtual void setUnit(const QString& unit) = 0;
    virtual QString unit() const = 0;
};

} // namespace Common
