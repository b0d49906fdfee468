#pragma once

#include "common/data/csv/ISettings.h"

#include <QString>

namespace Common::KivoModel {
class KivoModelWrapper;
}

namespace Common::AppModel::CsvSettings {

// Row ids of the CSV section of the settings table.
enum Id : int {
    DecimalSeparatorId = 0,
    ColumnSeparatorId = 1,
};

// Entries in combo order; the value of a row is the entry's index.
enum class ColumnSeparatorChoice : int { SystemDefault = 0, Comma = 1, Semicolon = 2, Tab = 3, VBar = 4 };
enum class DecimalSeparatorChoice : int { Default = 0, Dot = 1, Comma = 2 };

// An index outside the list stands for the first entry.
ColumnSeparatorChoice columnChoice(int index);
DecimalSeparatorChoice decimalChoice(int index);

CSV::ColumnSeparator columnSeparator(ColumnSeparatorChoice choice);
CSV::DecimalSeparator decimalSeparator(DecimalSeparatorChoice choice);

// Stored names; an unknown name gives the first entry.
QString storedName(ColumnSeparatorChoice choice);
QString storedName(DecimalSeparatorChoice choice);
ColumnSeparatorChoice columnChoiceOf(const QString& storedName);
DecimalSeparatorChoice decimalChoiceOf(const QString& storedName);

// The settings key of a row: "DecimalSeparator", "ColumnSeparator", else empty.
QString keyOf(int id);

// The section's rows to and from the group "CsvSettings" of the program's settings.
void save(const KivoModel::KivoModelWrapper& wrapper);
void load(KivoModel::KivoModelWrapper& wrapper);

} // namespace Common::AppModel::CsvSettings
