/*
 * Pairs the shown entries with value strings by position: setValue looks the string up, getValue
 * reads it back at the current index.
 */
#include "common/data/widgets/KivoComboBox.h"

KivoComboBox::KivoComboBox(const QStringList& texts, const QStringList& values, QWidget* parent)
    : QComboBox(parent)
    , m_texts(texts)
    , m_values(values.isEmpty() ? texts : values)
{
    addItems(m_texts);
    // Connected after filling, so construction reports nothing.
    QComboBox* self = this;
    // Both bases are QObjects, so self names the one meant; sendInfo carries the entry's index,
    // not its value string.
    QObject::connect(self, QOverload<int>::of(&QComboBox::currentIndexChanged), self,
                     [this](int index) { emit sendInfo(kValueChanged, index); });
}

QVariant KivoComboBox::getValue() const
{
    const int index = currentIndex();
    if (index < 0 || index >= m_values.size())
        return QVariant();
    return m_values.at(index);
}

void KivoComboBox::setValue(const QVariant& value)
{
    setCurrentIndex(m_values.indexOf(value.toString()));
}
