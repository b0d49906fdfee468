#pragma once

#include "common/data/rows/Item.h"

#include <QList>

class QGridLayout;

namespace Common::Widgets {

// Lays rows into a grid layout, cell i of a row in column i, and keeps them.
class ItemGrid
{
public:
    ItemGrid() = default;
    ItemGrid(const ItemGrid&) = delete;
    ItemGrid& operator=(const ItemGrid&) = delete;
    // Deletes the widgets of rows that never reached a window.
    ~ItemGrid();

    void setGrid(QGridLayout* grid) { m_grid = grid; }
    int rowCount() const { return m_rows.size(); }
    void addRow(const Item& row);
    const Item& row(int index) const { return m_rows.at(index); }

private:
    QGridLayout* m_grid = nullptr;
    QList<Item> m_rows;
};

} // namespace Common::Widgets
