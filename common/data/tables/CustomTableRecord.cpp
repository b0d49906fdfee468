/*
 * Supplies the defaults of a table row: no columns, empty values and tool tips, and refused edits,
 * until a derived class overrides them.
 */
#include "common/data/tables/CustomTableRecord.h"

namespace Common {

CustomTableRecord::~CustomTableRecord() = default;

int CustomTableRecord::columnCount() const
{
    return 0;
}

QVariant CustomTableRecord::value(int) const
{
    return {};
}

QVariant CustomTableRecord::toolTip(int) const
{
    return {};
}

bool CustomTableRecord::setValue(int, const QVariant &)
{
    return false;
}

} // namespace Common
