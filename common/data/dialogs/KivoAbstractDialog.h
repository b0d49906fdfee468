#pragma once

#include <QDialog>
#include <QVariant>

namespace Common::KivoModel {

// A small modal dialog that edits one value. Callers hand the value in, run
// the dialog and take the value back only when isConfirmed says the user
// pressed Confirm in this opening: Escape or the title-bar button count as
// Cancel, whatever an earlier opening ended with.
class KivoAbstractDialog : public QDialog
{
public:
    explicit KivoAbstractDialog(QWidget* parent = nullptr);

    virtual QString value() const;
    virtual bool isConfirmed() const;
    virtual void setValue(const QString& value);
    virtual void setText(const QString& text);
    virtual QString text() const;
    virtual QVariant variantValue() const;
    virtual void setVariantValue(const QVariant& value);

protected:
    void showEvent(QShowEvent* event) override;
    // The Confirm and Cancel buttons: set the flag, then close.
    void confirm();
    void cancel();

    bool confirmed = false;
};

} // namespace Common::KivoModel
