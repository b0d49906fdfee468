/*
 * Places rows in a grid layout and keeps them for lookup by index; a row added while no grid is
 * set is kept but not laid out.
 */
#include "common/data/rows/ItemGrid.h"

#include <QGridLayout>

namespace Common::Widgets {

ItemGrid::~ItemGrid()
{
    for (const Item& row : qAsConst(m_rows)) {
        for (int i = 0; i < row.count(); ++i) {
            QWidget* widget = row.at(i);
            // A parented widget is deleted by its parent, so deleting it here would free it twice.
            if (widget && !widget->parent())
                delete widget;
        }
    }
}

void ItemGrid::addRow(const Item& row)
{
    const int r = m_rows.size();
    if (m_grid) {
        for (int i = 0; i < row.count(); ++i) {
            if (QWidget* widget = row.at(i))
                m_grid->addWidget(widget, r, i);
        }
        m_grid->setRowStretch(r, 1);
    }
    m_rows.append(row);
}

} // namespace Common::Widgets
