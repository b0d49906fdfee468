#pragma once

#include "common/data/filters/EnumValues.h"
#include "common/data/filters/NumberRange.h"

#include <QString>

#include <variant>

namespace Common {
namespace Filters {

enum class ColumnFilterKind { Number = 0, Text = 1, Time = 2, Date = 3, Enumeration = 4, YesNo = 5 };

// Describes one filterable column to the filter bar: its kind and the content
// that belongs to the kind (number range, date or time format, enumeration).
class ColumnFilterSpec
{
public:
    // A text column.
    ColumnFilterSpec();
    // Any kind, with the default number range as content.
    explicit ColumnFilterSpec(int kind);

    static ColumnFilterSpec numberColumn(const NumberRange &range);
    // Integer or real (NumberRange::Integer, NumberRange::Real) with the default bounds.
    static ColumnFilterSpec numberColumn(int numberType);
    static ColumnFilterSpec numberColumn(qint64 lower, qint64 upper);
    static ColumnFilterSpec numberColumn(double lower, double upper);
    static ColumnFilterSpec yesNoColumn();
    static ColumnFilterSpec timeColumn(const QString &format);
    static ColumnFilterSpec dateColumn(const QString &format);
    static ColumnFilterSpec enumColumn(const TranslationListGetter &texts);
    static ColumnFilterSpec enumColumn(const QStringList &texts);

    int kind() const;
    // For another kind: an integer range with the default bounds.
    NumberRange numberRange() const;
    // For another kind: an empty text.
    QString dateFormat() const;
    QString timeFormat() const;
    // For another kind: source None with empty lists.
    EnumValues enumValues() const;

private:
    // Index 1 holds a date format, index 2 a time format.
    using Content = std::variant<NumberRange, QString, QString, EnumValues>;

    ColumnFilterSpec(int kind, Content content);

    int m_kind;
    Content m_content;
};

} // namespace Filters
} // namespace Common
