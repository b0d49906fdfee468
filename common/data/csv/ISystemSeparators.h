#pragma once

#include <QChar>
#include <QString>

namespace Common::CSV {

// The user's locale as the CSV settings see it.
class ISystemSeparators
{
public:
    virtual ~ISystemSeparators() = default;
    // The list separator; empty when it cannot be read.
    virtual QString listSeparator() const = 0;
    virtual QChar decimalPoint() const = 0;
};

} // namespace Common::CSV
