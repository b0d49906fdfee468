/*
 * Appends title and parameter rows to a model owned elsewhere and finds parameters by the id of
 * their value item. Look-ups scan the model each time, so no row number is kept that inserting or
 * removing rows could make wrong. Changes of a value go through the model, while reads ask the
 * item directly.
 */
#include "common/data/settings/KivoModelRows.h"

#include "common/data/settings/KivoAbstractItem.h"
#include "common/data/settings/KivoTitleItem.h"

#include <QStandardItemModel>

namespace Common::KivoModel {

namespace {

constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kBoldWeight = 75;

} // namespace

KivoModelRows::KivoModelRows(QStandardItemModel& model)
    : m_model(model)
{
}

void KivoModelRows::applyTitleLook(KivoAbstractItem* item)
{
    item->setBackground(QBrush(QColor(QStringLiteral("gray"))));
    item->setTextAlignment(Qt::AlignCenter);
    // font() returns a copy, so it is changed and set back; the other font properties stay.
    QFont font = item->font();
    font.setWeight(kBoldWeight);
    item->setFont(font);
}

// The row has one cell only, so its value column is empty and look-ups by id pass over it.
void KivoModelRows::appendTitle(KivoAbstractItem* item)
{
    m_model.appendRow(QList<QStandardItem*>{item});
}

void KivoModelRows::addTitle(const QString& text)
{
    // The subclass decides how the title row is added, with applyTitleLook and appendTitle at its
    // disposal.
    appendTitleRow(new KivoTitleItem(text));
}

void KivoModelRows::addTitle(const TranslatedText& text)
{
    appendTitleRow(new KivoTitleItem(text));
}

void KivoModelRows::addItem(const QString& name, KivoAbstractItem* item)
{
    m_model.appendRow(QList<QStandardItem*>{new KivoTitleItem(name), item});
}

void KivoModelRows::addItem(const TranslatedText& name, KivoAbstractItem* item)
{
    m_model.appendRow(QList<QStandardItem*>{new KivoTitleItem(name), item});
}

KivoAbstractItem* KivoModelRows::itemAt(int row, int column) const
{
    // Null both for an empty cell and for an item of another type.
    return dynamic_cast<KivoAbstractItem*>(m_model.item(row, column));
}

// With a title in row 0 and ids 4 and 7 below it, id 7 gives 2 and id 9 gives -1. Ids of name
// cells are not looked at.
int KivoModelRows::rowOf(int id) const
{
    for (int row = 0; row < m_model.rowCount(); ++row) {
        const KivoAbstractItem* valueItem = itemAt(row, kValueColumn);
        if (valueItem != nullptr && valueItem->id() == id)
            return row;
    }
    return -1;
}

KivoAbstractItem* KivoModelRows::item(int id) const
{
    const int row = rowOf(id);
    return row < 0 ? nullptr : itemAt(row, kValueColumn);
}

void KivoModelRows::setValue(int id, const QVariant& value)
{
    const int row = rowOf(id);
    // Qt::EditRole makes the item's setData call its virtual setValue, so an override takes effect
    // here as well.
    if (row >= 0)
        m_model.setData(m_model.index(row, kValueColumn), value, Qt::EditRole);
}

QVariant KivoModelRows::value(int id) const
{
    const KivoAbstractItem* valueItem = item(id);
    return valueItem == nullptr ? QVariant() : valueItem->value();
}

void KivoModelRows::setEnabled(int id, bool enabled)
{
    const int row = rowOf(id);
    if (row < 0)
        return;
    // Needs no null check, since rowOf returns only rows that have a value item.
    m_model.item(row, kValueColumn)->setEnabled(enabled);
    if (QStandardItem* name = m_model.item(row, kNameColumn))
        name->setEnabled(enabled);
}

void KivoModelRows::enable(int id)
{
    setEnabled(id, true);
}

void KivoModelRows::disable(int id)
{
    setEnabled(id, false);
}

void KivoModelRows::retranslateRows()
{
    for (int row = 0; row < m_model.rowCount(); ++row) {
        if (KivoAbstractItem* valueItem = itemAt(row, kValueColumn))
            valueItem->retranslate();
        if (KivoAbstractItem* name = itemAt(row, kNameColumn))
            name->retranslate();
    }
}

} // namespace Common::KivoModel
