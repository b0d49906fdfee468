/*
 * Shows one text of a list, picked by the index that applyInfo receives, or whatever text setValue
 * puts there.
 */
#include "common/data/widgets/KivoLabel.h"

KivoLabel::KivoLabel(const QStringList& texts, QWidget* parent)
    : QLabel(texts.value(0), parent)
    , m_texts(texts)
{
}

void KivoLabel::setTexts(const QStringList& texts)
{
    // Starts again at the first text; the last index received is not remembered.
    setText(texts.value(0));
    m_texts = texts;
}

QVariant KivoLabel::getValue() const
{
    return text();
}

void KivoLabel::setValue(const QVariant& value)
{
    setText(value.toString());
}

void KivoLabel::applyInfo(int type, const QVariant& value)
{
    if (type != kIndexInfo)
        return;
    bool isNumber = false;
    const int index = value.toInt(&isNumber);
    if (isNumber && index >= 0 && index < m_texts.size())
        setText(m_texts.at(index));
}
