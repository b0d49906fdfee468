/*
 * Declares a choice cell that differs from its base only in where the names come from.
 */
#pragma once

#include "common/data/settings/KivoAbstractComboBoxItem.h"
#include "common/shell/translation/TranslatedText.h"

#include <QStringList>
#include <QVector>

namespace Common::KivoModel {

class KivoListItem : public KivoAbstractComboBoxItem
{
public:
    // These names stay as given, whatever the language.
    KivoListItem(int id, const QStringList& names, int initialIndex);
    // Names that follow the language.
    KivoListItem(int id, const QVector<TranslatedText>& names, int initialIndex);
};

} // namespace Common::KivoModel
