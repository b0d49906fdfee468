/*
 * Paints a label's text cut to the width at hand at each repaint, while text() stays whole and the
 * size hints are still measured from it.
 */
#include "common/data/widgets/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

namespace Common {

namespace {

// What a squeezed label still shows: a letter or two and the ellipsis.
const QString kNarrowest = QStringLiteral("MM\u2026");

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void ElidedLabel::setWholeText(const QString& text)
{
    setText(text);
    setToolTip(text);
}

QSize ElidedLabel::minimumSizeHint() const
{
    const QSize whole = QLabel::minimumSizeHint();
    const QMargins frame = contentsMargins();
    const int narrowest =
        fontMetrics().horizontalAdvance(kNarrowest) + 2 * margin() + frame.left() + frame.right();
    // The smaller of the two widths, so a text shorter than the squeezed one, such as "A", does
    // not claim more room than it needs; the height stays QLabel's.
    return QSize(qMin(whole.width(), narrowest), whole.height());
}

void ElidedLabel::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // QLabel's own painting is replaced as a whole, so the frame has to be drawn here too.
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

} // namespace Common
