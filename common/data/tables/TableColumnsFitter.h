#pragma once

#include <QObject>
#include <QPointer>
#include <QVector>

class QAbstractItemModel;
class QTableView;

namespace Common {

// Keeps every column of a table view as wide as its header and every text it
// has shown, and the view at least as wide as its row numbers, those columns
// and its scroll bar, so a splitter or layout never hides a column or cuts a
// number. The widths only grow while rows arrive (a time or force column
// widens with the first longer number, in the batch that brings it) and
// start over when the rows are cleared. An optional elided column takes the
// room that is left, shows at least its header, and shows a cell's whole
// text as its tool tip when the cell is too narrow for it.
class TableColumnsFitter : public QObject
{
    Q_OBJECT
public:
    static constexpr int kNoElidedColumn = -1;
    // Rows measured of one insertion or change; a file loaded at once is
    // measured as the header measures it, around the rows in sight.
    static constexpr int kMeasuredRows = 2000;

    explicit TableColumnsFitter(QTableView* view, int elidedColumn = kNoElidedColumn);

    // The width the view needs to show every column whole.
    int neededWidth() const;

private:
    bool isFitted(int column) const;
    int columnWidth(int column) const;
    int cellWidth(int row, int column) const;
    void measureRows(int first, int last, int firstColumn, int lastColumn);
    void measureAll();
    void fit();
    void applyWidths();
    void scheduleFit();
    void restart();
    void watchModel();

    QTableView* m_view;
    int m_elidedColumn;
    int m_baseMinimumWidth;
    int m_grownWidth = 0;
    bool m_fitPending = false;
    bool m_measureAllPending = true;
    // The widest cell each column has shown since the rows were last cleared.
    QVector<int> m_widest;
    QPointer<QAbstractItemModel> m_model;
};

} // namespace Common
