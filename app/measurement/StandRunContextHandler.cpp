/*
 * Reads and writes a record's fields by id. ReportFields serves ids 0 to 7; the peak index is not
 * among them, so it is handled here before the call is passed on. The record is not owned and must
 * outlive the handler.
 */
#include "app/measurement/StandRunContextHandler.h"

#include "app/measurement/ReportFields.h"
#include "app/measurement/StandRunContextValue.h"
#include "common/data/converters/StringIntHandler.h"

namespace Ryn::Stand::RunContext {

RunContextHandler::RunContextHandler(RunContext* record)
    : m_record(record)
{
}

void RunContextHandler::setValue(int id, const QVariant& value)
{
    if (auto converter = ReportFields::variantConverter(*m_record, id))
        converter->handle(value);
}

void RunContextHandler::setText(int id, const QString& text)
{
    if (id == PeakIndex) {
        // The converter writes through an int pointer. Starting from the stored index means that a
        // text it does not take over leaves the record's number as it was.
        int index = m_record->peakIndex;
        Common::DataHandlers::StringIntHandler(&index).handle(text);
        m_record->peakIndex = index;
        return;
    }
    if (auto converter = ReportFields::textConverter(*m_record, id))
        converter->handle(text);
}

QVariant RunContextHandler::value(int id) const
{
    if (id == PeakIndex)
        return QVariant(static_cast<int>(m_record->peakIndex));
    return ReportFields::value(*m_record, id);
}

QString RunContextHandler::text(int id) const
{
    // With no peak marked this gives "-1", not an empty text.
    if (id == PeakIndex)
        return QString::number(m_record->peakIndex);
    return ReportFields::text(*m_record, id);
}

} // namespace Ryn::Stand::RunContext
