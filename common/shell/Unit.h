#pragma once

#include "common/shell/IUnit.h"

namespace Common {

// A unit text shared by a tab and the objects that work for it.
class Unit : public IUnit
{
public:
    void setUnit(const QString& unit) override { m_unit = unit; }
    QString unit() const override { return m_unit; }

private:
    QString m_unit;
};

} // namespace Common
