#pragma once

#include <QVariant>

namespace Common {

// One row of a table model: answers its own cells. Rows are read-only unless a
// derived row accepts edits in setValue.
class CustomTableRecord
{
public:
    virtual ~CustomTableRecord();
    virtual int columnCount() const;
    virtual QVariant value(int column) const;
    // The cell's tool tip; null when its text says it all.
    virtual QVariant toolTip(int column) const;
    virtual bool setValue(int column, const QVariant &value);
};

} // namespace Common
