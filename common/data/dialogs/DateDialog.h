#pragma once

#include "common/data/dialogs/KivoAbstractDialog.h"

#include <memory>

namespace Common::KivoModel {

namespace Ui {
class DateDialog;
}

// Picks a date from a calendar; as text "dd-MM-yyyy".
class DateDialog : public KivoAbstractDialog
{
    Q_OBJECT
public:
    static constexpr const char* kFormat = "dd-MM-yyyy";

    explicit DateDialog(QWidget* parent = nullptr);
    ~DateDialog() override;

    QString value() const override;
    bool isConfirmed() const override;
    // Only a valid date in the format is selected.
    void setValue(const QString& value) override;
    QVariant variantValue() const override;
    // Only a QDate variant is selected.
    void setVariantValue(const QVariant& value) override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void todayClicked();

private:
    std::unique_ptr<Ui::DateDialog> m_ui;
};

} // namespace Common::KivoModel
