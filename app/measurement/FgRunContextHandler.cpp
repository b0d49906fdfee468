/*
 * Maps ids to fields of a record owned elsewhere, which must outlive the handler.
 */
#include "app/measurement/FgRunContextHandler.h"

#include "app/measurement/ReportFields.h"

namespace Ryn::Fg::RunContext {

RunContextHandler::RunContextHandler(Context* record)
    : m_record(record)
{
}

void RunContextHandler::setValue(int id, const QVariant& value)
{
    // An id outside 0 to 7 gets no converter, so the write is dropped without a message; setText
    // does the same.
    if (auto converter = ReportFields::variantConverter(*m_record, id))
        converter->handle(value);
}

void RunContextHandler::setText(int id, const QString& text)
{
    if (auto converter = ReportFields::textConverter(*m_record, id))
        converter->handle(text);
}

QVariant RunContextHandler::value(int id) const
{
    // An unknown id reads as an invalid QVariant, and in text() as an empty string.
    return ReportFields::value(*m_record, id);
}

QString RunContextHandler::text(int id) const
{
    return ReportFields::text(*m_record, id);
}

} // namespace Ryn::Fg::RunContext
