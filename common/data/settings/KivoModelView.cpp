/*
 * Sizes a table view by its row count, so that a layout leaves room for the rows.
 */
#include "common/data/settings/KivoModelView.h"

#include "common/data/settings/KivoViewSetup.h"

#include <QHeaderView>

namespace Common::KivoModel {

namespace {

constexpr int kHintWidth = 100;
constexpr int kHintHeightWithoutModel = 10;

} // namespace

KivoModelView::KivoModelView(QWidget* parent)
    : QTableView(parent)
{
    setUpKivoView(this);
}

QSize KivoModelView::sizeHint() const
{
    if (model() == nullptr)
        return QSize(kHintWidth, kHintHeightWithoutModel);
    // Three rows of a default height of 30 give 92; rows resized one by one are not taken into
    // account.
    return QSize(kHintWidth, model()->rowCount() * verticalHeader()->defaultSectionSize() + 2);
}

QSize KivoModelView::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace Common::KivoModel
