#pragma once

#include "common/data/settings/KivoAbstractComboBoxItem.h"
#include "common/shell/translation/TranslatedText.h"

#include <QVector>

namespace Common::KivoModel {

// The CSV decimal separator choice; its system entry shows the decimal point
// of the default locale.
class KivoDecimalSeparatorItem : public KivoAbstractComboBoxItem
{
public:
    KivoDecimalSeparatorItem(int id, const QVector<TranslatedText>& names, int systemIndex,
                             int initialIndex);
};

} // namespace Common::KivoModel
