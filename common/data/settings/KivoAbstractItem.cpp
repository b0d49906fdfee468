/*
 * Gives table cells a common split between value and display: the value lies under Qt::UserRole,
 * and the shown text is computed from it on request. An edit arrives as Qt::EditRole and is passed
 * to the virtual setValue, so subclasses can step in.
 */
#include "common/data/settings/KivoAbstractItem.h"

#include <QWidget>

namespace Common::KivoModel {

KivoAbstractItem::KivoAbstractItem(int id)
    : m_id(id)
{
}

QVariant KivoAbstractItem::data(int role) const
{
    if (role == Qt::DisplayRole)
        return QVariant(text());
    return QStandardItem::data(role);
}

void KivoAbstractItem::setData(const QVariant& value, int role)
{
    if (role == Qt::EditRole)
        setValue(value);
    else
        QStandardItem::setData(value, role);
}

QWidget* KivoAbstractItem::createEditor(QWidget*, const QModelIndex&, NKivoPropertiesDelegate*)
{
    return nullptr;
}

void KivoAbstractItem::destroyEditor(QWidget* editor)
{
    // Deferred to the event loop, because the editor may still be handling the signal that led
    // here.
    editor->deleteLater();
}

QVariant KivoAbstractItem::value() const
{
    return QStandardItem::data(Qt::UserRole);
}

QString KivoAbstractItem::text() const
{
    return value().toString();
}

void KivoAbstractItem::retranslate()
{
}

void KivoAbstractItem::setValue(const QVariant& value)
{
    // Calls the base class directly; it notifies the model only when the value differs from the
    // stored one.
    QStandardItem::setData(value, Qt::UserRole);
}

} // namespace Common::KivoModel
