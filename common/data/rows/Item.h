#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>

namespace Common::Widgets {

// One row of widgets; unused cells are null.
class Item
{
public:
    int count() const { return m_cells.size(); }
    // n null cells; the former cells are dropped (not deleted).
    void resize(int n);
    // Ignored outside 0 .. count - 1.
    void setAt(int index, QWidget* widget);
    // Null outside 0 .. count - 1.
    QWidget* at(int index) const;

private:
    QVector<QPointer<QWidget>> m_cells;
};

} // namespace Common::Widgets
