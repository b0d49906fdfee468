#pragma once

#include "common/data/csv/ISystemSeparators.h"

namespace Common::CSV {

// The separators of the user's locale, asked afresh each time. On Windows the
// list separator is the user's setting; elsewhere it is ";" where the decimal
// point is "," and "," otherwise, as such locales commonly use.
class SystemSeparators : public ISystemSeparators
{
public:
    QString listSeparator() const override;
    QChar decimalPoint() const override;

    // The one instance that stands for the running system.
    static const SystemSeparators& instance();
};

} // namespace Common::CSV
