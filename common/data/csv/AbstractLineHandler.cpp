/*
 * Reads cells as numbers under a decimal mark that is set at construction and can be changed to
 * suit a file's separator.
 */
#include "common/data/csv/AbstractLineHandler.h"

namespace Common::CSV {

AbstractLineHandler::AbstractLineHandler(bool dotDecimal)
    : m_dotDecimal(dotDecimal)
{
}

std::optional<Common::Communication::DoubleWithAccuracy>
AbstractLineHandler::parseNumber(const QString& text) const
{
    if (m_dotDecimal)
        return Common::Communication::parseDoubleWithAccuracy(text);
    QString copy = text;
    // Both "1,5" and "1.5" are parsed as "1.5" here.
    copy.replace(QLatin1Char(','), QLatin1Char('.'));
    return Common::Communication::parseDoubleWithAccuracy(copy);
}

void AbstractLineHandler::useFileSeparator(const QString& separator)
{
    // Replaces the constructor's choice: ";" turns comma mode on.
    m_dotDecimal = separator.contains(QLatin1Char(','));
}

} // namespace Common::CSV
