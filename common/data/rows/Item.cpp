/*
 * Holds a row's widgets by weak pointers, so a widget deleted elsewhere reads back as null.
 */
#include "common/data/rows/Item.h"

namespace Common::Widgets {

void Item::resize(int n)
{
    // Without this, old widgets would stay in the low cells.
    m_cells.clear();
    m_cells.resize(qMax(0, n));
}

void Item::setAt(int index, QWidget* widget)
{
    if (index >= 0 && index < m_cells.size())
        m_cells[index] = widget;
}

QWidget* Item::at(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index).data() : nullptr;
}

} // namespace Common::Widgets
