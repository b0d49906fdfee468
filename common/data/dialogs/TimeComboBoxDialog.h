#pragma once

#include "common/data/dialogs/KivoAbstractDialog.h"

#include <QTime>

#include <memory>

namespace Common::KivoModel {

class Ui_TimeComboBoxDialog;

// Picks a time from hour, minute and second lists, in 24-hour or 12-hour
// mode (hours "12", 1 .. 11 and an AM/PM button); as text "hh:mm:ss".
class TimeComboBoxDialog : public KivoAbstractDialog
{
    Q_OBJECT
public:
    static constexpr const char* kFormat = "hh:mm:ss";

    explicit TimeComboBoxDialog(bool twelveHour, QWidget* parent = nullptr);
    ~TimeComboBoxDialog() override;

    QString value() const override;
    bool isConfirmed() const override;
    void setValue(const QString& value) override;
    QVariant variantValue() const override;
    void setVariantValue(const QVariant& value) override;

    bool isPm() const { return pm; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QTime chosenTime() const;
    void applyTime(const QTime& time);
    void setPm(bool value);
    void togglePm();

    std::unique_ptr<Ui_TimeComboBoxDialog> m_ui;
    bool pm = false;
    bool twelveHour;
};

} // namespace Common::KivoModel
