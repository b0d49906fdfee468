#include "common/data/settings/KivoDecimalSeparatorItem.h"

#include "common/data/settings/AbstractSystemItemNameGetter.h"

#include <QLocale>

namespace Common::KivoModel {

namespace {

class DecimalSeparatorNameGetter : public AbstractSystemItemNameGetter
{
public:
    using AbstractSystemItemNameGetter::AbstractSystemItemNameGetter;
    QString systemValue() const override { return QString(QLocale().decimalPoint()); }
};

} // namespace

KivoDecimalSeparatorItem::KivoDecimalSeparatorItem(int id, const QVector<TranslatedText>& names,
                                                   int systemIndex, int initialIndex)
    : KivoAbstractComboBoxItem(
          id, new DecimalSeparatorNameGetter(TranslationListGetter(names), systemIndex), initialIndex)
{
}

} // namespace Common::KivoModel
