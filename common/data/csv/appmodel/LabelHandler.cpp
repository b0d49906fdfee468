/*
 * Keeps the last text apart from the label, so a message sent while there is no label is not lost
 * but shown by setLabel.
 */
#include "common/data/csv/appmodel/IMessageReceiver.h"

#include <QLabel>

namespace Common::AppModel::CsvSettings {

LabelHandler::LabelHandler(QLabel* label)
    : m_label(label)
{
}

void LabelHandler::showMessage(const QString& text)
{
    m_text = text;
    apply();
}

void LabelHandler::setLabel(QLabel* label)
{
    m_label = label;
    apply();
}

void LabelHandler::apply()
{
    if (!m_label)
        return;
    m_label->setText(m_text);
    m_label->setVisible(!m_text.isEmpty());
}

} // namespace Common::AppModel::CsvSettings
