/*
 * Supplies entry names from a translated list and adds a bracketed value to one of them. The value
 * is asked from the subclass on each call, so it is never stored here.
 */
#include "common/data/settings/AbstractSystemItemNameGetter.h"

namespace Common::KivoModel {

AbstractSystemItemNameGetter::AbstractSystemItemNameGetter(const TranslationListGetter& names,
                                                           int systemIndex)
    : m_names(names)
    , m_systemIndex(systemIndex)
{
}

QString AbstractSystemItemNameGetter::name(int index) const
{
    const QString name = m_names.text(index);
    if (index != m_systemIndex)
        return name;
    // With the name "System" and the value "," this gives "System (,)".
    return name + QLatin1String(" (") + systemValue() + QLatin1Char(')');
}

int AbstractSystemItemNameGetter::count() const
{
    return m_names.count();
}

} // namespace Common::KivoModel
