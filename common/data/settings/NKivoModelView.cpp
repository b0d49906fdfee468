#include "common/data/settings/NKivoModelView.h"

#include "common/data/settings/KivoAbstractItem.h"
#include "common/data/settings/KivoTitleItem.h"
#include "common/data/settings/KivoViewSetup.h"
#include "common/data/settings/NKivoPropertiesDelegate.h"

#include <QHeaderView>
#include <QStandardItemModel>

namespace Common::KivoModel {

namespace {

constexpr int kHintWidth = 100;

} // namespace

NKivoModelView::NKivoModelView(QWidget* parent)
    : QTableView(parent)
    , m_model(new QStandardItemModel(parent))
    , m_delegate(new NKivoPropertiesDelegate(parent))
    , m_rows(*m_model)
{
    setUpKivoView(this);
    setModel(m_model);
    setItemDelegate(m_delegate);
    connect(m_model, &QStandardItemModel::itemChanged, this, &NKivoModelView::onParameterChanged);
}

void NKivoModelView::appendTitleRow(KivoAbstractItem* item)
{
    KivoModelRows::applyTitleLook(item);
    m_rows.appendTitle(item);
    setSpan(m_model->rowCount() - 1, 0, 1, 2);
}

void NKivoModelView::addTitle(const QString& text)
{
    appendTitleRow(new KivoTitleItem(text));
}

void NKivoModelView::addTitle(const TranslatedText& text)
{
    appendTitleRow(new KivoTitleItem(text));
}

void NKivoModelView::addItem(const QString& name, KivoAbstractItem* item)
{
    m_rows.addItem(name, item);
}

void NKivoModelView::addItem(const TranslatedText& name, KivoAbstractItem* item)
{
    m_rows.addItem(name, item);
}

KivoAbstractItem* NKivoModelView::item(int id) const
{
    return m_rows.item(id);
}

int NKivoModelView::rowOf(int id) const
{
    return m_rows.rowOf(id);
}

void NKivoModelView::setValue(int id, const QVariant& value)
{
    m_rows.setValue(id, value);
}

QVariant NKivoModelView::value(int id) const
{
    return m_rows.value(id);
}

void NKivoModelView::setEnabled(int id, bool enabled)
{
    m_rows.setEnabled(id, enabled);
}

void NKivoModelView::enable(int id)
{
    setEnabled(id, true);
}

void NKivoModelView::disable(int id)
{
    setEnabled(id, false);
}

void NKivoModelView::retranslate()
{
    m_rows.retranslate();
}

bool NKivoModelView::isEditing() const
{
    return state() == QAbstractItemView::EditingState;
}

QSize NKivoModelView::sizeHint() const
{
    return QSize(kHintWidth, m_model->rowCount() * verticalHeader()->defaultSectionSize() + 2);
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
