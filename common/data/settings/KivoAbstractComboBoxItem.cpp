/*
 * Implements a choice cell whose stored value is an entry index and whose names come from an owned
 * getter. The editor is filled from the getter, set to the stored index, and read back as an
 * index. Indexes are checked against the entry count before use, since a value can be set from
 * outside without a check.
 */
#include "common/data/settings/KivoAbstractComboBoxItem.h"

#include "common/data/settings/IListItemNameGetter.h"
#include "common/data/settings/NKivoPropertiesDelegate.h"

#include <QComboBox>

namespace Common::KivoModel {

namespace {

bool isEntry(int index, int count)
{
    return index >= 0 && index < count;
}

} // namespace

// The getter must not be null, as its count is needed here. With three entries, an initial index
// of 3 or -1 becomes 0.
KivoAbstractComboBoxItem::KivoAbstractComboBoxItem(int id, IListItemNameGetter* nameGetter,
                                                   int initialIndex)
    : KivoAbstractItem(id)
    , m_nameGetter(nameGetter)
{
    setValue(isEntry(initialIndex, m_nameGetter->count()) ? initialIndex : 0);
}

// Defined here, where the getter's type is complete, as the unique_ptr needs for deleting it.
KivoAbstractComboBoxItem::~KivoAbstractComboBoxItem() = default;

QWidget* KivoAbstractComboBoxItem::createEditor(QWidget* parent, const QModelIndex&,
                                                NKivoPropertiesDelegate* delegate)
{
    auto* box = new QComboBox(parent);
    for (int i = 0; i < m_nameGetter->count(); ++i)
        box->addItem(m_nameGetter->name(i));
    if (delegate != nullptr)
        QObject::connect(box, QOverload<int>::of(&QComboBox::activated), delegate,
                         &NKivoPropertiesDelegate::commitAndCloseEditor);
    return box;
}

bool KivoAbstractComboBoxItem::setEditorData(QWidget* editor)
{
    auto* box = qobject_cast<QComboBox*>(editor);
    if (box == nullptr)
        return false;
    const int index = value().toInt();
    box->setCurrentIndex(isEntry(index, box->count()) ? index : 0);
    return true;
}

void KivoAbstractComboBoxItem::setModelData(QWidget* editor)
{
    if (auto* box = qobject_cast<QComboBox*>(editor))
        setValue(box->currentIndex());
}

// Unlike the editor, which falls back to entry 0, an index outside the entries shows no text.
QString KivoAbstractComboBoxItem::text() const
{
    const int index = value().toInt();
    return isEntry(index, m_nameGetter->count()) ? m_nameGetter->name(index) : QString();
}

} // namespace Common::KivoModel
