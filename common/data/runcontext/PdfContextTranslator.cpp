/*
 * Fills a dialog's grid from a run context and writes the edited rows back. build() adds a header
 * and one row per id, then loads the values and check marks; fetch() walks the ids again and hands
 * editor values to the handler and box states to the checked set. Both find a row through the id's
 * stored index, so setRows() must come before build(), and build() before fetch().
 */
#include "common/data/runcontext/PdfContextTranslator.h"

#include "common/data/rows/ItemGrid.h"
#include "common/data/rows/SettingWidget.h"
#include "common/data/runcontext/ICheckedValuesHandler.h"
#include "common/data/runcontext/IPdfTranslatorInfo.h"
#include "common/data/runcontext/IRunContextHandler.h"

#include <QCheckBox>
#include <QLabel>

namespace Common::RunContext {

namespace {

constexpr int kHeaderWeight = 75;

} // namespace

PdfContextTranslator::PdfContextTranslator(const IPdfTranslatorInfo& info,
                                           IRunContextHandler& handler,
                                           ICheckedValuesHandler& checked)
    : m_checked(checked)
    , m_handler(handler)
    , m_info(info)
{
}

void PdfContextTranslator::setRows(Widgets::ItemGrid& rows)
{
    m_rows = &rows;
}

void PdfContextTranslator::build()
{
    if (!m_rows)
        return;
    const QStringList headers = m_info.headers();
    Widgets::Item header;
    header.resize(headers.size());
    for (int i = 0; i < headers.size(); ++i) {
        auto* label = new QLabel(headers.at(i));
        QFont font = label->font();
        font.setWeight(kHeaderWeight);
        label->setFont(font);
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        header.setAt(i, label);
    }
    m_rows->addRow(header);

    for (int id : m_info.rowIds()) {
        const quint64 kind = m_info.rowKind(id);
        // The kind 0x200000101 has 1 in bits 8-15, so the row is editable, and 2 in its upper
        // half, which selects the date editor.
        m_creator.setEditable(((kind >> 8) & 0xFF) != 0);
        Widgets::Item row = m_creator.createRow(static_cast<unsigned>(kind >> 32));
        if (auto* label = qobject_cast<QLabel*>(row.at(m_creator.labelColumn())))
            label->setText(m_info.rowName(id));
        m_rows->addRow(row);
        // The header is already in the grid, so in a grid that was empty the first id maps to row
        // 1.
        m_rowOfId.insert(id, m_rows->rowCount() - 1);
    }

    for (int id : m_info.rowIds()) {
        if (!m_info.hasEditor(id))
            continue;
        // Text, time and date wrappers ignore variants of a foreign type, so a line edit can show
        // a non-string value only through the handler's text.
        if (Widgets::SettingWidget* widget = setting(id))
            widget->setValue(m_info.valueFromContext(id) ? QVariant(m_handler.text(id)) : m_handler.value(id));
    }
    const QSet<int> checked = m_checked.checked();
    for (int id : m_info.rowIds()) {
        if (QCheckBox* box = checkBox(id))
            box->setChecked(checked.contains(id));
    }
}

void PdfContextTranslator::fetch()
{
    for (int id : m_info.rowIds()) {
        if (!m_info.hasEditor(id))
            continue;
        if (Widgets::SettingWidget* widget = setting(id))
            m_handler.setValue(id, widget->value());
    }
    for (int id : m_info.rowIds()) {
        if (QCheckBox* box = checkBox(id))
            m_checked.setChecked(id, box->isChecked());
    }
}

QCheckBox* PdfContextTranslator::checkBox(int id) const
{
    if (!m_rows || !m_rowOfId.contains(id))
        return nullptr;
    // The cast gives null for an empty cell as well, so callers skip rows without a check box.
    return qobject_cast<QCheckBox*>(m_rows->row(m_rowOfId.value(id)).at(m_creator.checkColumn(0)));
}

Widgets::SettingWidget* PdfContextTranslator::setting(int id) const
{
    // An id that build() did not add has no row; null makes the callers pass over it.
    if (!m_rows || !m_rowOfId.contains(id))
        return nullptr;
    return qobject_cast<Widgets::SettingWidget*>(m_rows->row(m_rowOfId.value(id)).at(m_creator.widgetColumn()));
}

} // namespace Common::RunContext
