/*
 * Describes a column as a kind plus a variant holding its content. The static factories pair a
 * kind with the fitting alternative. The getters look only at which alternative is held, not at
 * the kind, and return a default for another one.
 */
#include "common/data/filters/ColumnFilterSpec.h"

namespace Common {
namespace Filters {

namespace {

// Date and time formats are both QString, so only the variant index tells them apart. These values
// must follow the order of the types in Content.
constexpr std::size_t kDateFormat = 1;
constexpr std::size_t kTimeFormat = 2;

template<std::size_t Index, typename Content, typename Value>
Value alternativeOr(const Content &content, Value fallback)
{
    // Tested first because std::get throws when another alternative is held.
    if (content.index() == Index)
        return std::get<Index>(content);
    return fallback;
}

} // namespace

ColumnFilterSpec::ColumnFilterSpec()
    : ColumnFilterSpec(int(ColumnFilterKind::Text))
{
}

// The content is a default NumberRange whatever the kind, so a Date spec made this way has an
// empty dateFormat().
ColumnFilterSpec::ColumnFilterSpec(int kind)
    : ColumnFilterSpec(kind, NumberRange())
{
}

ColumnFilterSpec::ColumnFilterSpec(int kind, Content content)
    : m_kind(kind)
    , m_content(std::move(content))
{
}

ColumnFilterSpec ColumnFilterSpec::numberColumn(const NumberRange &range)
{
    return ColumnFilterSpec(int(ColumnFilterKind::Number), range);
}

ColumnFilterSpec ColumnFilterSpec::numberColumn(int numberType)
{
    NumberRange range;
    range.numberType = numberType;
    return numberColumn(range);
}

// Two plain int arguments are ambiguous between this overload and the double one, so callers need
// a qint64 or a double.
ColumnFilterSpec ColumnFilterSpec::numberColumn(qint64 lower, qint64 upper)
{
    NumberRange range;
    range.numberType = NumberRange::Integer;
    range.intLower = lower;
    range.intUpper = upper;
    return numberColumn(range);
}

ColumnFilterSpec ColumnFilterSpec::numberColumn(double lower, double upper)
{
    NumberRange range;
    range.numberType = NumberRange::Real;
    range.realLower = lower;
    range.realUpper = upper;
    return numberColumn(range);
}

ColumnFilterSpec ColumnFilterSpec::yesNoColumn()
{
    return ColumnFilterSpec(int(ColumnFilterKind::YesNo));
}

ColumnFilterSpec ColumnFilterSpec::timeColumn(const QString &format)
{
    // The index must be named: a QString fits two alternatives, and the variant could not choose
    // between them.
    return ColumnFilterSpec(int(ColumnFilterKind::Time), Content(std::in_place_index<kTimeFormat>, format));
}

ColumnFilterSpec ColumnFilterSpec::dateColumn(const QString &format)
{
    return ColumnFilterSpec(int(ColumnFilterKind::Date), Content(std::in_place_index<kDateFormat>, format));
}

ColumnFilterSpec ColumnFilterSpec::enumColumn(const TranslationListGetter &texts)
{
    EnumValues values;
    values.source = EnumValues::Translated;
    values.translated = texts;
    return ColumnFilterSpec(int(ColumnFilterKind::Enumeration), values);
}

ColumnFilterSpec ColumnFilterSpec::enumColumn(const QStringList &texts)
{
    EnumValues values;
    // Records which of the two lists was filled; the other keeps its default.
    values.source = EnumValues::Plain;
    values.plain = texts;
    return ColumnFilterSpec(int(ColumnFilterKind::Enumeration), values);
}

int ColumnFilterSpec::kind() const
{
    return m_kind;
}

NumberRange ColumnFilterSpec::numberRange() const
{
    return alternativeOr<0>(m_content, NumberRange());
}

QString ColumnFilterSpec::dateFormat() const
{
    return alternativeOr<kDateFormat>(m_content, QString());
}

QString ColumnFilterSpec::timeFormat() const
{
    return alternativeOr<kTimeFormat>(m_content, QString());
}

EnumValues ColumnFilterSpec::enumValues() const
{
    return alternativeOr<3>(m_content, EnumValues());
}

} // namespace Filters
} // namespace Common
