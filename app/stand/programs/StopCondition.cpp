/*
 * Translates stop conditions to and from display text, document text and the stand's letters, and
 * gives the quantity of their value. One row table drives it all: display text, document text and
 * quantity are found by scanning the rows, while the letter lookups and the reading of document
 * text use maps built from the same rows on first call. Text or letters that match no row read
 * back as the unknown condition.
 */
#include "app/stand/programs/StopCondition.h"

#include <QCoreApplication>
#include <QMap>

namespace Ryn::Stand {

namespace {

using Communication::Stand::Quantity;

struct ConditionRow {
    StopCondition condition;
    const char* text; // display source text and document text alike
    // Has to differ from row to row: it is a key of the reverse map, where a later insert replaces
    // an equal key.
    const char* code;
    Quantity quantity;
};

// Conditions 0..6 in value order; the unknown condition has no letter.
const ConditionRow kRows[] = {
    {StopCondition::Time, QT_TRANSLATE_NOOP("QObject", "Time"), "U", Quantity::Time},
    {StopCondition::Travel, QT_TRANSLATE_NOOP("QObject", "Travel"), "I", Quantity::Length},
    {StopCondition::Position, QT_TRANSLATE_NOOP("QObject", "Position"), "P", Quantity::Length},
    {StopCondition::ForceGreater, QT_TRANSLATE_NOOP("QObject", "Force greater"), "G", Quantity::Force},
    {StopCondition::ForceSmaller, QT_TRANSLATE_NOOP("QObject", "Force smaller"), "S", Quantity::Force},
    {StopCondition::SampleBreak, QT_TRANSLATE_NOOP("QObject", "Sample break"), "B", Quantity::None},
    {StopCondition::ConstForce, QT_TRANSLATE_NOOP("QObject", "Const force"), "F", Quantity::Force},
};

// Builds a lookup over the rows once; first use happens under the static guard.
template<class Key, class Value, class KeyOf, class ValueOf>
QMap<Key, Value> rowMap(KeyOf keyOf, ValueOf valueOf)
{
    QMap<Key, Value> map;
    for (const ConditionRow& row : kRows)
        map.insert(keyOf(row), valueOf(row));
    return map;
}

// Gives the untranslated source text, so document text does not depend on the display language.
QString textOf(const ConditionRow& row)
{
    return QString::fromLatin1(row.text);
}

QString codeOf(const ConditionRow& row)
{
    return QString::fromLatin1(row.code);
}

StopCondition conditionOf(const ConditionRow& row)
{
    return row.condition;
}

// Has no row, so reading it back from a document reaches Unknown through the map's default value.
const char* const kUnknownText = QT_TRANSLATE_NOOP("QObject", "Condition unknown");

const ConditionRow* rowOf(StopCondition condition)
{
    for (const ConditionRow& row : kRows) {
        if (row.condition == condition)
            return &row;
    }
    // Reached for Unknown and for values outside the enum, so callers test for null.
    return nullptr;
}

} // namespace

QString stopConditionDisplayText(StopCondition condition)
{
    const ConditionRow* row = rowOf(condition);
    // Translated on each call and not cached, so a language change shows the next time the text is
    // asked for.
    return QCoreApplication::translate("QObject", row ? row->text : kUnknownText);
}

QStringList stopConditionDisplayTexts(const QList<StopCondition>& conditions)
{
    QStringList texts;
    texts.reserve(conditions.size());
    for (StopCondition condition : conditions)
        texts << stopConditionDisplayText(condition);
    return texts;
}

QString stopConditionToJsonText(StopCondition condition)
{
    if (const ConditionRow* row = rowOf(condition))
        return textOf(*row);
    // Unknown writes "Condition unknown", a value outside the enum writes "Unknown"; neither is in
    // the table, so both read back as StopCondition::Unknown.
    if (condition == StopCondition::Unknown)
        return QString::fromLatin1(kUnknownText);
    return QStringLiteral("Unknown");
}

StopCondition stopConditionFromJsonText(const QString& text)
{
    static const auto table = rowMap<QString, StopCondition>(textOf, conditionOf);
    // The match is exact and case-sensitive: "Time" gives Time, "time" gives Unknown.
    return table.value(text, StopCondition::Unknown);
}

QString stopConditionToCode(StopCondition condition)
{
    static const auto table = rowMap<StopCondition, QString>(conditionOf, codeOf);
    return table.value(condition);
}

StopCondition stopConditionFromCode(const QString& text)
{
    static const auto table = rowMap<QString, StopCondition>(codeOf, conditionOf);
    return table.value(text, StopCondition::Unknown);
}

Quantity stopConditionQuantity(StopCondition condition)
{
    const ConditionRow* row = rowOf(condition);
    // SampleBreak gets None from its row, Unknown gets it for want of a row.
    return row ? row->quantity : Quantity::None;
}

} // namespace Ryn::Stand
