/*
 * Stores a text as typed, with no validator or conversion. The editor is filled from the value and
 * read back into it; a widget that is no QLineEdit is left alone and changes nothing.
 */
#include "common/data/settings/KivoLineItem.h"

#include <QLineEdit>

namespace Common::KivoModel {

KivoLineItem::KivoLineItem(int id, const QString& text)
    : KivoAbstractItem(id)
{
    setValue(text);
    setEditable(true);
}

QWidget* KivoLineItem::createEditor(QWidget* parent, const QModelIndex&, NKivoPropertiesDelegate*)
{
    return new QLineEdit(parent);
}

bool KivoLineItem::setEditorData(QWidget* editor)
{
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    if (lineEdit == nullptr)
        return false;
    lineEdit->setText(value().toString());
    return true;
}

void KivoLineItem::setModelData(QWidget* editor)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        setValue(lineEdit->text());
}

} // namespace Common::KivoModel
