#pragma once

#include <QLabel>

namespace Common {

// A one-line plain-text label for text that comes from outside (a device, a
// port): it asks for its whole text's width but takes as little as a few
// characters, showing the start of the text with an ellipsis where it is cut,
// so such a text never sets the width of the window it stands in. Its tool
// tip is the whole text (setWholeText).
class ElidedLabel : public QLabel
{
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text, and the same as the tool tip (none for an empty text).
    void setWholeText(const QString& text);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Common
