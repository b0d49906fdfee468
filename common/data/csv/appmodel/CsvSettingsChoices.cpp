/*
 * Translates the two CSV choices between their three forms: the combo index held by a table row,
 * the name kept in the settings store, and the value the CSV settings take. Each index passes
 * through a range check, so odd input ends at the first entry. Saving goes from index to choice to
 * name, and loading takes the same way back.
 */
#include "common/data/csv/appmodel/CsvSettingsChoices.h"

#include "common/data/csv/appmodel/ModelPersistence.h"

#include <QStringList>

namespace Common::AppModel::CsvSettings {

namespace {

const QString kGroup = QStringLiteral("CsvSettings");
// The order must match ColumnSeparatorChoice, since an entry's position is its enum value: "VBar"
// is at 4. These names are what the store holds; a renamed one would no longer be found and would
// load as the system default.
const QStringList kColumnNames{"SystemDefault", "Comma", "Semicolon", "Tab", "VBar"};
const QStringList kDecimalNames{"Default", "Dot", "Comma"};

// Also catches the -1 that indexOf gives for an unknown name, so the casts to the enums get a
// listed value.
int indexIn(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? index : 0;
}

} // namespace

ColumnSeparatorChoice columnChoice(int index)
{
    return ColumnSeparatorChoice(indexIn(kColumnNames, index));
}

DecimalSeparatorChoice decimalChoice(int index)
{
    return DecimalSeparatorChoice(indexIn(kDecimalNames, index));
}

CSV::ColumnSeparator columnSeparator(ColumnSeparatorChoice choice)
{
    switch (choice) {
    case ColumnSeparatorChoice::Comma:
        return {false, QStringLiteral(",")};
    case ColumnSeparatorChoice::Semicolon:
        return {false, QStringLiteral(";")};
    case ColumnSeparatorChoice::Tab:
        return {false, QStringLiteral("\t")};
    case ColumnSeparatorChoice::VBar:
        return {false, QStringLiteral("|")};
    // The system default carries the flag true and no text; the fixed separators carry false and
    // their character.
    default:
        return {true, QString()};
    }
}

CSV::DecimalSeparator decimalSeparator(DecimalSeparatorChoice choice)
{
    switch (choice) {
    case DecimalSeparatorChoice::Dot:
        return CSV::Dot;
    case DecimalSeparatorChoice::Comma:
        return CSV::Comma;
    default:
        return CSV::System;
    }
}

QString storedName(ColumnSeparatorChoice choice)
{
    // The check keeps at() within the list even for a choice cast from a stray number.
    return kColumnNames.at(indexIn(kColumnNames, int(choice)));
}

QString storedName(DecimalSeparatorChoice choice)
{
    return kDecimalNames.at(indexIn(kDecimalNames, int(choice)));
}

ColumnSeparatorChoice columnChoiceOf(const QString& storedName)
{
    return columnChoice(kColumnNames.indexOf(storedName));
}

DecimalSeparatorChoice decimalChoiceOf(const QString& storedName)
{
    return decimalChoice(kDecimalNames.indexOf(storedName));
}

QString keyOf(int id)
{
    switch (id) {
    case DecimalSeparatorId:
        return QStringLiteral("DecimalSeparator");
    case ColumnSeparatorId:
        return QStringLiteral("ColumnSeparator");
    default:
        return {};
    }
}

void save(const KivoModel::KivoModelWrapper& wrapper)
{
    // The lambda gets a Saver for the group and names the rows to store; keyOf supplies the key of
    // each id. A new row needs an entry here, in load and in keyOf, which gives an empty key for
    // unknown ids.
    AppModel::save(wrapper, kGroup, keyOf, [](Saver& saver) {
        saver.save(DecimalSeparatorId, [](const QVariant& value) {
            return storedName(decimalChoice(value.toInt()));
        });
        saver.save(ColumnSeparatorId, [](const QVariant& value) {
            return storedName(columnChoice(value.toInt()));
        });
    });
}

void load(KivoModel::KivoModelWrapper& wrapper)
{
    AppModel::load(wrapper, kGroup, keyOf, [](Loader& loader) {
        loader.load(DecimalSeparatorId, [](const QString& name) {
            // The row takes the plain index, so the enum is cast to int before it goes into the
            // QVariant.
            return QVariant(int(decimalChoiceOf(name)));
        });
        loader.load(ColumnSeparatorId, [](const QString& name) {
            return QVariant(int(columnChoiceOf(name)));
        });
    });
}

} // namespace Common::AppModel::CsvSettings
