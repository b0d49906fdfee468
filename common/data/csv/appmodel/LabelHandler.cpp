#include "common/data/csv/appmodel/IMessageReceiver.h"

#include <QLabel>

namespace Common::AppModel::CsvSettings {

LabelHandler::LabelHandler(QLabel* label)
    : m_label(label)
{
}

void LabelHandler::showMessage(const QString& text)
{
    if (!m_label)
        return;
    m_label->setText(text);
    m_label->setVisible(!text.isEmpty());
}

} // namespace Common::AppModel::CsvSettings
