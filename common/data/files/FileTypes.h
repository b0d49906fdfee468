#pragma once

#include <QString>

namespace Common::FileTypes {

// File type codes that select a dialog's name filter.
enum Code : unsigned int {
    Csv = 0,
    Json = 1,
    Txt = 2,
    Png = 3,
    S19 = 4,
    Hex = 5,
};

// The pattern of a code, such as "(*.csv)"; empty for an unknown code.
QString pattern(unsigned int code);

// The suffix of a code's files, such as "csv"; empty for an unknown code.
QString suffix(unsigned int code);

// The translated name, a blank and the pattern: "CSV files (*.csv)".
QString filter(unsigned int code);

} // namespace Common::FileTypes
