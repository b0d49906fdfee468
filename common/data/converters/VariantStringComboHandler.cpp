/*
 * Picks the conversion by the variant's type, with separate formats for dates and times, and
 * writes to a target that can be switched between calls.
 */
#include "common/data/converters/VariantStringComboHandler.h"

#include <QDate>
#include <QTime>
#include <QVariant>

namespace Common::DataHandlers {

VariantStringComboHandler::VariantStringComboHandler(const Formats& formats)
    : m_formats(formats)
{
}

void VariantStringComboHandler::handle(const QVariant& input)
{
    if (!m_target)
        return;
    switch (input.type()) {
    case QVariant::String:
        *m_target = input.toString();
        break;
    // An invalid date gives empty text, which still overwrites the target.
    case QVariant::Date:
        *m_target = input.toDate().toString(m_formats.date);
        break;
    case QVariant::Time:
        *m_target = input.toTime().toString(m_formats.time);
        break;
    default:
        break;
    }
}

} // namespace Common::DataHandlers
