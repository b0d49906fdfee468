#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QTableView;

namespace Common {

// Keeps every column of a table view as wide as its texts and the view at
// least as wide as its row numbers, those columns and its scroll bar, so a
// splitter or layout never hides a column or cuts a number. The widths only
// grow while rows arrive (a time column widens as the run goes on) and start
// over when the rows are cleared. An optional elided column takes the room
// that is left, shows at least its header, and shows a cell's whole text as
// its tool tip when the cell is too narrow for it.
class TableColumnsFitter : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNoElidedColumn = -1;

    explicit TableColumnsFitter(QTableView* view, int elidedColumn = kNoElidedColumn);

    // The width the view needs to show every column whole.
    int neededWidth() const;

private:
    int columnWidth(int column) const;
    void fit();
    void scheduleFit();
    void restart();
    void watchModel();

    QTableView* m_view;
    int m_elidedColumn;
    int m_baseMinimumWidth;
    int m_grownWidth = 0;
    bool m_fitPending = false;
    QPointer<QAbstractItemModel> m_model;
};

} // namespace Common
