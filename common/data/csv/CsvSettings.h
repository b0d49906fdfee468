#pragma once

#include "common/data/csv/ISettings.h"

namespace Common {

namespace CSV {
class ISystemSeparators;
}

class CsvSettings : public CSV::ISettings
{
public:
    // The system's separators stand behind the "system" choices.
    explicit CsvSettings(const CSV::ISystemSeparators& system = defaultSystemSeparators());

    void setColumnSeparator(const CSV::ColumnSeparator& separator) override;
    void setDecimalSeparator(CSV::DecimalSeparator separator) override;
    QString columnSeparator() const override;
    bool isDotDecimal() const override;

    // The user's list separator; empty when it cannot be read.
    static QString systemListSeparator();

private:
    static const CSV::ISystemSeparators& defaultSystemSeparators();

    const CSV::ISystemSeparators& m_system;
    CSV::ColumnSeparator m_columnSeparator;
    CSV::DecimalSeparator m_decimalSeparator = CSV::System;
};

} // namespace Common
