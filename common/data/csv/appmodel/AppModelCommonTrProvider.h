/*
 * Names the positions of the settings texts, so that callers ask for a text by key instead of a
 * bare number.
 */
#pragma once

#include "common/shell/translation/TrProviderBase.h"

namespace Common {

// Texts of the CSV and encoding sections of the application settings.
class AppModelCommonTrProvider : public TrProviderBase
{
    Q_OBJECT
public:
    // A new key needs its text at the same position in the constructor's list. Tab and vertical
    // bar stand the other way round in ColumnSeparatorChoice, so a choice cannot be turned into a
    // key by adding an offset.
    enum Key : int {
        DecimalSystemDefault = 0,
        DecimalDot = 1,
        DecimalComma = 2,
        ColumnSystemDefault = 3,
        ColumnComma = 4,
        ColumnSemicolon = 5,
        ColumnVerticalBar = 6,
        ColumnTab = 7,
        DecimalSeparatorName = 8,
        CsvSettingsTitle = 9,
        ColumnSeparatorName = 10,
        EncodingSettingsTitle = 11,
        EncodingName = 12,
        SameSeparatorsWarning = 13,
    };

    explicit AppModelCommonTrProvider(QObject* parent = nullptr);
};

} // namespace Common
