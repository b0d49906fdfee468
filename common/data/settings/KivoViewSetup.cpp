#include "common/data/settings/KivoViewSetup.h"

#include "common/data/tables/ElidedCellToolTips.h"

#include <QHeaderView>
#include <QTableView>

namespace Common::KivoModel {

namespace {

constexpr int kMinimumSectionSize = 10;
constexpr int kMaximumSectionSize = 100;
constexpr int kRowHeight = 20;

} // namespace

void setUpKivoView(QTableView* view)
{
    QHeaderView* horizontal = view->horizontalHeader();
    horizontal->setSectionResizeMode(QHeaderView::Stretch);
    horizontal->setMinimumSectionSize(kMinimumSectionSize);
    horizontal->setMaximumSectionSize(kMaximumSectionSize);
    QHeaderView* vertical = view->verticalHeader();
    vertical->setMinimumSectionSize(kMinimumSectionSize);
    vertical->setMaximumSectionSize(kMaximumSectionSize);
    vertical->setDefaultSectionSize(kRowHeight);
    vertical->setSectionResizeMode(QHeaderView::Fixed);
    horizontal->hide();
    // One stop for Tab; the arrows move between the values.
    view->setTabKeyNavigation(false);
    vertical->hide();
    // A long value in a narrow table is elided; its tool tip reads it whole.
    new ElidedCellToolTips(view);
    // Names and titles have no editor: asking for one would only log a warning.
    const auto editIfEditable = [view](const QModelIndex& index) {
        if (index.flags() & Qt::ItemIsEditable)
            view->edit(index);
    };
    QObject::connect(view, &QAbstractItemView::pressed, view, editIfEditable);
    QObject::connect(view, &QAbstractItemView::activated, view, editIfEditable);
}

} // namespace Common::KivoModel
