/*
 * Keeps the pixmap in the label but paints it here, so that the picture can shrink with the
 * widget. Both size hints and the painting start from the same natural size; the hints add the
 * contents margins, and the painting stays inside them.
 */
#include "common/data/widgets/ScaledPicture.h"

#include <QPainter>
#include <QtMath>

namespace Common {

namespace {

// The smallest a picture is drawn, against its natural size.
constexpr double kSmallestScale = 0.4;

// Size in layout units: 200 x 100 pixels at a device pixel ratio of 2 give 100 x 50.
QSize naturalSize(const QPixmap& picture)
{
    return picture.isNull() ? QSize(0, 0) : picture.size() / picture.devicePixelRatio();
}

} // namespace

ScaledPicture::ScaledPicture(const QPixmap& picture, QWidget* parent) : QLabel(parent)
{
    setPixmap(picture);
    setAlignment(Qt::AlignCenter);
}

QSize ScaledPicture::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return naturalSize(pixmap(Qt::ReturnByValue)).grownBy(margins);
}

QSize ScaledPicture::minimumSizeHint() const
{
    const QSize natural = naturalSize(pixmap(Qt::ReturnByValue));
    // Rounded up: a width of 101 gives 40.4, so 41.
    return QSize(qCeil(natural.width() * kSmallestScale), qCeil(natural.height() * kSmallestScale))
        .grownBy(contentsMargins());
}

void ScaledPicture::paintEvent(QPaintEvent* /*event*/)
{
    const QPixmap picture = pixmap(Qt::ReturnByValue);
    if (picture.isNull())
        return;
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    const QSize natural = naturalSize(picture);
    // Both sides must fit, otherwise the picture shrinks: 200 x 100 in an area of 100 x 100 is
    // drawn 100 x 50.
    const QSize shown = area.size().width() >= natural.width() && area.size().height() >= natural.height()
                            ? natural
                            : natural.scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), shown);
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, picture);
}

} // namespace Common
