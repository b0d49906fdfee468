#pragma once

#include "common/data/settings/KivoAbstractComboBoxItem.h"
#include "common/shell/translation/TranslatedText.h"

#include <QChar>
#include <QVector>

#include <functional>

namespace Common::KivoModel {

// The CSV decimal separator choice; its system entry shows the decimal point
// that files written with it get: the system's, not the program language's.
class KivoDecimalSeparatorItem : public KivoAbstractComboBoxItem
{
public:
    // Read at every paint; unset: the system locale's decimal point.
    using DecimalPointSource = std::function<QChar()>;

    KivoDecimalSeparatorItem(int id, const QVector<TranslatedText>& names, int systemIndex,
                             int initialIndex, DecimalPointSource decimalPoint = {});
};

} // namespace Common::KivoModel
