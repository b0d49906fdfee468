#include "common/data/settings/KivoModelWrapper.h"

#include "common/data/settings/KivoAbstractItem.h"
#include "common/data/settings/KivoTitleItem.h"
#include "common/data/settings/NKivoPropertiesDelegate.h"

#include <QStandardItemModel>
#include <QTableView>

namespace Common::KivoModel {

KivoModelWrapper::KivoModelWrapper(QObject* parent)
    : QObject(parent)
    , m_model(new QStandardItemModel(parent))
    , m_delegate(new NKivoPropertiesDelegate(parent))
    , m_rows(*m_model)
{
    connect(m_model, &QStandardItemModel::itemChanged, this, &KivoModelWrapper::onParameterChanged);
}

void KivoModelWrapper::appendTitleRow(KivoAbstractItem* item)
{
    KivoModelRows::applyTitleLook(item);
    m_titleRows.append(m_model->rowCount());
    m_rows.appendTitle(item);
}

void KivoModelWrapper::addTitle(const QString& text)
{
    appendTitleRow(new KivoTitleItem(text));
}

void KivoModelWrapper::addTitle(const TranslatedText& text)
{
    appendTitleRow(new KivoTitleItem(text));
}

void KivoModelWrapper::addItem(const QString& name, KivoAbstractItem* item)
{
    m_rows.addItem(name, item);
}

void KivoModelWrapper::addItem(const TranslatedText& name, KivoAbstractItem* item)
{
    m_rows.addItem(name, item);
}

KivoAbstractItem* KivoModelWrapper::item(int id) const
{
    return m_rows.item(id);
}

int KivoModelWrapper::rowOf(int id) const
{
    return m_rows.rowOf(id);
}

void KivoModelWrapper::setValue(int id, const QVariant& value)
{
    m_rows.setValue(id, value);
}

QVariant KivoModelWrapper::value(int id) const
{
    return m_rows.value(id);
}

void KivoModelWrapper::setEnabled(int id, bool enabled)
{
    m_rows.setEnabled(id, enabled);
}

void KivoModelWrapper::enable(int id)
{
    setEnabled(id, true);
}

void KivoModelWrapper::disable(int id)
{
    setEnabled(id, false);
}

void KivoModelWrapper::retranslate()
{
    m_rows.retranslate();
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
