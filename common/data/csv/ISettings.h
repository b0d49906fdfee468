#pragma once

#include <QString>

namespace Common::CSV {

struct ColumnSeparator
{
    bool systemDefault = true;  // use the user's list separator
    QString text;               // the explicit separator
};

enum DecimalSeparator : int {
    System = 0,
    Dot = 1,
    Comma = 2,
};

// The column separator and decimal mode every CSV file is written and read with.
class ISettings
{
public:
    virtual ~ISettings() = default;
    virtual void setColumnSeparator(const ColumnSeparator& separator) = 0;
    virtual void setDecimalSeparator(DecimalSeparator separator) = 0;
    // Empty when the system's list separator is unknown; readers and writers
    // then use the default separator.
    virtual QString columnSeparator() const = 0;
    virtual bool isDotDecimal() const = 0;
};

} // namespace Common::CSV
