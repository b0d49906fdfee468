#pragma once

#include <QList>

class QWidget;

namespace Common {

// Chains the Tab stops of the parts in the order given: each part's own
// stops keep their order among themselves, and the parts follow one another,
// so a page's Tab order follows its screen however its widgets were built.
// The parts lie in one window.
void chainTabStops(const QList<QWidget*>& parts);

// The stops of `part` in the order the screen shows them, whatever order
// they were built in: row by row from the top (the fields of a row, of
// different heights, share their middle), left to right within a row.
QList<QWidget*> stopsInScreenOrder(QWidget* part);

} // namespace Common
