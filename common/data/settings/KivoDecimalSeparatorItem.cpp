/*
 * Builds a choice cell whose system entry carries a decimal point in brackets. The local name
 * getter supplies that character, and the combo box base owns the getter and asks it for names.
 */
#include "common/data/settings/KivoDecimalSeparatorItem.h"

#include "common/data/settings/AbstractSystemItemNameGetter.h"

#include <QLocale>

namespace Common::KivoModel {

namespace {

class DecimalSeparatorNameGetter : public AbstractSystemItemNameGetter
{
public:
    // The source is moved into the getter, which keeps it for as long as the item lives.
    DecimalSeparatorNameGetter(const TranslationListGetter& names, int systemIndex,
                               KivoDecimalSeparatorItem::DecimalPointSource decimalPoint)
        : AbstractSystemItemNameGetter(names, systemIndex)
        , m_decimalPoint(std::move(decimalPoint))
    {
    }

    QString systemValue() const override
    {
        // Calling an empty std::function would throw, so it is tested first. QLocale::system() is
        // used because a default-constructed QLocale follows the program's default locale.
        return QString(m_decimalPoint ? m_decimalPoint() : QLocale::system().decimalPoint());
    }

private:
    KivoDecimalSeparatorItem::DecimalPointSource m_decimalPoint;
};

} // namespace

KivoDecimalSeparatorItem::KivoDecimalSeparatorItem(int id, const QVector<TranslatedText>& names,
                                                   int systemIndex, int initialIndex,
                                                   DecimalPointSource decimalPoint)
    : KivoAbstractComboBoxItem(
          id, new DecimalSeparatorNameGetter(TranslationListGetter(names), systemIndex, std::move(decimalPoint)),
          initialIndex)
{
}

} // namespace Common::KivoModel
