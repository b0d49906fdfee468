#pragma once

#include <QString>

namespace Common {

// Sets the shown header text of a table column.
class IHeaderLabelSetter
{
public:
    virtual ~IHeaderLabelSetter() = default;
    virtual void setHeaderLabel(int column, const QString& text) = 0;
};

} // namespace Common
