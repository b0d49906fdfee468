/*
 * Keeps the chosen column separator and decimal mark and resolves them at each query: an explicit
 * choice wins, and otherwise the system object given at construction is asked. That object is held
 * by reference and must outlive the settings.
 */
#include "common/data/csv/CsvSettings.h"

#include "common/data/csv/SystemSeparators.h"

namespace Common {

CsvSettings::CsvSettings(const CSV::ISystemSeparators& system)
    : m_system(system)
{
}

void CsvSettings::setColumnSeparator(const CSV::ColumnSeparator& separator)
{
    m_columnSeparator = separator;
}

void CsvSettings::setDecimalSeparator(CSV::DecimalSeparator separator)
{
    m_decimalSeparator = separator;
}

QString CsvSettings::columnSeparator() const
{
    // An explicit choice with an empty text counts as no choice and falls back to the system's
    // separator.
    if (!m_columnSeparator.systemDefault && !m_columnSeparator.text.isEmpty())
        return m_columnSeparator.text;
    return m_system.listSeparator();
}

bool CsvSettings::isDotDecimal() const
{
    switch (m_decimalSeparator) {
    case CSV::Dot:
        return true;
    case CSV::Comma:
        return false;
    default:
        return m_system.decimalPoint() == QLatin1Char('.');
    }
}

QString CsvSettings::systemListSeparator()
{
    return defaultSystemSeparators().listSeparator();
}

const CSV::ISystemSeparators& CsvSettings::defaultSystemSeparators()
{
    return CSV::SystemSeparators::instance();
}

} // namespace Common
