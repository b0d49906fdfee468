/*
 * Builds the combo item for the column separator around a name getter that supplies the system
 * entry's value. The getter asks its source anew on each call and stores no result, so a changed
 * user setting shows the next time the value is asked for.
 */
#include "common/data/csv/appmodel/KivoCsvColumnSeparator.h"

#include "common/data/csv/CsvSettings.h"
#include "common/data/settings/AbstractSystemItemNameGetter.h"

namespace Common::KivoModel {

namespace {

class CsvNameGetter : public AbstractSystemItemNameGetter
{
public:
    CsvNameGetter(const TranslationListGetter& names, int systemIndex,
                  KivoCsvColumnSeparator::ListSeparatorSource listSeparator)
        : AbstractSystemItemNameGetter(names, systemIndex)
        , m_listSeparator(std::move(listSeparator))
    {
    }

    QString systemValue() const override
    {
        // An empty std::function would throw when called, so it is tested first and the settings'
        // own lookup steps in.
        return m_listSeparator ? m_listSeparator() : CsvSettings::systemListSeparator();
    }

private:
    KivoCsvColumnSeparator::ListSeparatorSource m_listSeparator;
};

} // namespace

KivoCsvColumnSeparator::KivoCsvColumnSeparator(int id, const QVector<TranslatedText>& names,
                                               int systemIndex, int initialIndex,
                                               ListSeparatorSource listSeparator)
    : KivoAbstractComboBoxItem(
          id, new CsvNameGetter(TranslationListGetter(names), systemIndex, std::move(listSeparator)),
          initialIndex)
{
}

} // namespace Common::KivoModel
