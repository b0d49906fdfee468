#pragma once

#include "common/data/settings/KivoAbstractComboBoxItem.h"
#include "common/shell/translation/TranslatedText.h"

#include <QVector>

#include <functional>

namespace Common::KivoModel {

// The CSV column separator choice; its system entry shows the user's list
// separator.
class KivoCsvColumnSeparator : public KivoAbstractComboBoxItem
{
public:
    // Gives the user's list separator each time it is asked; empty when it
    // cannot be read.
    using ListSeparatorSource = std::function<QString()>;

    // Without a source the system's own list separator is shown.
    KivoCsvColumnSeparator(int id, const QVector<TranslatedText>& names, int systemIndex,
                           int initialIndex, ListSeparatorSource listSeparator = {});
};

} // namespace Common::KivoModel
