#include "app/stand/programs/boxes/ProfileBoxWrapper.h"

#include "common/data/widgets/ComboBoxWidth.h"

#include <QComboBox>

namespace Ryn {

ProfileBoxWrapper::ProfileBoxWrapper(QComboBox* box)
    : m_box(box)
{
}

int ProfileBoxWrapper::count() const
{
    return m_box->count();
}

void ProfileBoxWrapper::addItem(const QString& text)
{
    m_box->insertItem(m_box->count(), QIcon(), text, QVariant());
    Common::fitComboBoxToEntries(*m_box);
}

void ProfileBoxWrapper::setItemText(int index, const QString& text)
{
    m_box->setItemText(index, text);
    Common::fitComboBoxToEntries(*m_box);
}

void ProfileBoxWrapper::removeItem(int index)
{
    m_box->removeItem(index);
    Common::fitComboBoxToEntries(*m_box);
}

QString ProfileBoxWrapper::itemText(int index) const
{
    return m_box->itemText(index);
}

} // namespace Ryn
