#pragma once

#include "common/data/dialogs/KivoAbstractDialog.h"

#include <memory>

namespace Common::KivoModel {

namespace Ui {
class ExtendedLineDialog;
}

// Edits a multi-line text. Text that looks like markup is shown formatted;
// the value is always the plain text.
class ExtendedLineDialog : public KivoAbstractDialog
{
    Q_OBJECT
public:
    explicit ExtendedLineDialog(QWidget* parent = nullptr);
    ~ExtendedLineDialog() override;

    QString value() const override;
    bool isConfirmed() const override;
    void setValue(const QString& value) override;
    QVariant variantValue() const override;
    void setVariantValue(const QVariant& value) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::ExtendedLineDialog> m_ui;
};

} // namespace Common::KivoModel
