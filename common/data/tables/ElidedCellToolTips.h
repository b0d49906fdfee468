#pragma once

#include <QObject>

class QAbstractItemView;

namespace Common {

// Shows a cell's whole text as its tool tip when the cell is too narrow for
// it (the view elides it), in one column or in all; a tool tip the model
// gives itself (not empty) is left to the view.
class ElidedCellToolTips : public QObject
{
    Q_OBJECT
public:
    static constexpr int kAllColumns = -1;

    explicit ElidedCellToolTips(QAbstractItemView* view, int column = kAllColumns);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractItemView* m_view;
    int m_column;
};

} // namespace Common
