/*
 * Joins view, rows and delegate in one widget: the constructor sets up the look, installs its own
 * model and delegate, and passes changes of its items on as parameterChanged. Title rows are
 * spanned as they are appended, and the size hints follow the row count.
 */
#include "common/data/settings/NKivoModelView.h"

#include "common/data/settings/KivoAbstractItem.h"
#include "common/data/settings/KivoViewSetup.h"
#include "common/data/settings/NKivoPropertiesDelegate.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace Common::KivoModel {

namespace {

constexpr int kViewHintWidth = 100;

} // namespace

NKivoModelView::NKivoModelView(QWidget* parent)
    : QTableView(parent)
    , KivoModelRows(*new QStandardItemModel(this))
    , m_delegate(new NKivoPropertiesDelegate(this))
{
    setUpKivoView(this);
    // model() is this class's own accessor to the rows' model, so it works before the view has
    // been given one.
    setModel(model());
    setItemDelegate(m_delegate);
    connect(model(), &QStandardItemModel::itemChanged, this, &NKivoModelView::onParameterChanged);
}

void NKivoModelView::appendTitleRow(KivoAbstractItem* item)
{
    applyTitleLook(item);
    appendTitle(item);
    setSpan(model()->rowCount() - 1, 0, 1, 2);
}

void NKivoModelView::retranslate()
{
    retranslateRows();
}

bool NKivoModelView::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

QSize NKivoModelView::sizeHint() const
{
    // With 20-pixel rows, 5 rows ask for a height of 5 * 20 + 2 = 102.
    return QSize(kViewHintWidth, model()->rowCount() * verticalHeader()->defaultSectionSize() + 2);
}

QSize NKivoModelView::minimumSizeHint() const
{
    return sizeHint();
}

void NKivoModelView::onParameterChanged(QStandardItem* item)
{
    if (auto* familyItem = dynamic_cast<KivoAbstractItem*>(item))
        emit parameterChanged(familyItem->id(), familyItem->value());
}

} // namespace Common::KivoModel

#include "moc_NKivoModelView.cpp"
