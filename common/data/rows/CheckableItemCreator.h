#pragma once

#include "common/data/rows/IItemCreator.h"

#include <QVector>

namespace Common::Widgets {

// Rows of check boxes (one per check column), a name label and a setting
// widget with the editor of the row's kind and its value dialog.
class CheckableItemCreator : public IItemCreator
{
public:
    explicit CheckableItemCreator(int checkColumns);

    void setEditable(bool editable) { m_editable = editable; }
    // Ignored outside 0 .. checkColumns - 1.
    void setColumnCheckable(int column, bool checkable);
    int checkColumn(int i) const { return i; }

    Item createRow(unsigned editorKind) override;
    int labelColumn() const override { return m_checkColumns; }
    int widgetColumn() const override { return m_checkColumns + 1; }

private:
    int m_checkColumns;
    QVector<bool> m_checkable;
    bool m_editable = false;
};

} // namespace Common::Widgets
