#pragma once

#include <QString>

class QLabel;

namespace Common::AppModel::CsvSettings {

// Shows the warning of the CSV section; an empty text hides it.
class IMessageReceiver
{
public:
    virtual ~IMessageReceiver() = default;
    virtual void showMessage(const QString& text) = 0;
};

// The warning in a label that is visible only while it has a text.
class LabelHandler : public IMessageReceiver
{
public:
    explicit LabelHandler(QLabel* label = nullptr);
    void showMessage(const QString& text) override;
    // A label given later shows the last message at once.
    void setLabel(QLabel* label);

private:
    void apply();

    QLabel* m_label;
    QString m_text;
};

} // namespace Common::AppModel::CsvSettings
