#include "common/data/widgets/KivoLineEdit.h"

KivoLineEdit::KivoLineEdit(int maxLength, QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(maxLength);
    QLineEdit* self = this;
    QObject::connect(self, &QLineEdit::textChanged, self,
                     [this](const QString& text) {
                         setToolTip(text);
                         emit sendInfo(kValueChanged, text);
                     });
}

QVariant KivoLineEdit::getValue() const
{
    return text();
}

void KivoLineEdit::setValue(const QVariant& value)
{
    setText(value.toString());
    // A value longer than the field reads from its start, and whole in the
    // tool tip; where the user is typing the cursor stays.
    if (!hasFocus())
        setCursorPosition(0);
}
