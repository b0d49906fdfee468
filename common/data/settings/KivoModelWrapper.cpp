/*
 * Feeds one settings table to views that others own: the constructor creates the model and the
 * delegate, attachView hands both to a view, and onParameterChanged turns the model's itemChanged
 * into parameterChanged. Title rows are only noted by number while rows are appended, so
 * applyTitleSpans has to run once they are in.
 */
#include "common/data/settings/KivoModelWrapper.h"

#include "common/data/settings/KivoAbstractItem.h"
#include "common/data/settings/NKivoPropertiesDelegate.h"

#include <QStandardItemModel>
#include <QTableView>

namespace Common::KivoModel {

KivoModelWrapper::KivoModelWrapper(QObject* parent)
    : QObject(parent)
    , KivoModelRows(*new QStandardItemModel(parent ? parent : this))
    , m_delegate(new NKivoPropertiesDelegate(parent ? parent : this))
{
    connect(model(), &QStandardItemModel::itemChanged, this, &KivoModelWrapper::onParameterChanged);
}

void KivoModelWrapper::appendTitleRow(KivoAbstractItem* item)
{
    applyTitleLook(item);
    // Taken before the append, the row count is the new title's own row: 3 when rows 0 to 2 are
    // present.
    m_titleRows.append(rowModel().rowCount());
    appendTitle(item);
}

void KivoModelWrapper::retranslate()
{
    retranslateRows();
}

void KivoModelWrapper::attachView(QTableView* view, KivoModelWrapper& wrapper)
{
    view->setModel(wrapper.model());
    view->setItemDelegate(wrapper.delegate());
}

void KivoModelWrapper::applyTitleSpans(QTableView* view, const KivoModelWrapper& wrapper)
{
    for (int row : wrapper.titleRows())
        view->setSpan(row, 0, 1, 2);
}

void KivoModelWrapper::onParameterChanged(QStandardItem* item)
{
    if (auto* familyItem = dynamic_cast<KivoAbstractItem*>(item))
        emit parameterChanged(familyItem->id(), familyItem->value());
}

} // namespace Common::KivoModel

#include "moc_KivoModelWrapper.cpp"
