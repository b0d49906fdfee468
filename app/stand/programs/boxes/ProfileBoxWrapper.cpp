#include "app/stand/programs/boxes/ProfileBoxWrapper.h"

#include "common/data/widgets/ComboBoxWidth.h"
#include "common/data/widgets/ElidedComboBox.h"

#include <QComboBox>

namespace Ryn {

namespace {

// Wide enough for every name, unless the box elides the chosen one to keep
// within a narrow column.
void fitToEntries(QComboBox& box)
{
    if (dynamic_cast<Common::ElidedComboBox*>(&box) == nullptr)
        Common::fitComboBoxToEntries(box);
}

} // namespace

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
    fitToEntries(*m_box);
}

void ProfileBoxWrapper::setItemText(int index, const QString& text)
{
    m_box->setItemText(index, text);
    fitToEntries(*m_box);
}

void ProfileBoxWrapper::removeItem(int index)
{
    m_box->removeItem(index);
    fitToEntries(*m_box);
}

QString ProfileBoxWrapper::itemText(int index) const
{
    return m_box->itemText(index);
}

} // namespace Ryn
