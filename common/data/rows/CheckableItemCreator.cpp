/*
 * Makes one row of a settings grid: check boxes first, then a label, then a SettingWidget whose
 * dialog and editor both come from the same kind number. The label stays empty and the widgets
 * have no parent, so the caller names the row and places it in a grid.
 */
#include "common/data/rows/CheckableItemCreator.h"

#include "common/data/dialogs/DateDialog.h"
#include "common/data/dialogs/ExtendedLineDialog.h"
#include "common/data/dialogs/TimeComboBoxDialog.h"
#include "common/data/rows/SettingWidget.h"
#include "common/data/rows/WidgetWrapper.h"

#include <QCheckBox>
#include <QLabel>

namespace Common::Widgets {

namespace {

// Null for kinds without a dialog, such as NoValueEditor; the SettingWidget then keeps its button
// hidden.
KivoModel::KivoAbstractDialog* dialogFor(unsigned kind)
{
    switch (kind) {
    case TextEditor:
        return new KivoModel::ExtendedLineDialog();
    case TimeEditor:
        return new KivoModel::TimeComboBoxDialog(false);
    case DateEditor:
        return new KivoModel::DateDialog();
    default:
        return nullptr;
    }
}

} // namespace

// The clamped count sizes the vector, so m_checkColumns must stay declared before m_checkable.
CheckableItemCreator::CheckableItemCreator(int checkColumns)
    : m_checkColumns(qMax(0, checkColumns))
    , m_checkable(m_checkColumns, true)
{
}

void CheckableItemCreator::setColumnCheckable(int column, bool checkable)
{
    if (column >= 0 && column < m_checkColumns)
        m_checkable[column] = checkable;
}

Item CheckableItemCreator::createRow(unsigned editorKind)
{
    Item row;
    // One check column gives three cells: 0 box, 1 label, 2 setting.
    row.resize(m_checkColumns + 2);
    auto* label = new QLabel();
    auto* setting = new SettingWidget();
    // The setting widget owns its dialog.
    setting->setDialog(dialogFor(editorKind));
    setting->setWrapper(createEditorWrapper(editorKind));
    setting->setEnabled(m_editable);
    for (int i = 0; i < m_checkColumns; ++i) {
        if (m_checkable.at(i))
            row.setAt(checkColumn(i), new QCheckBox());
    }
    row.setAt(labelColumn(), label);
    row.setAt(widgetColumn(), setting);
    return row;
}

} // namespace Common::Widgets
