/*
 * Loads an image file, replaces the red, green and blue of its pixels and wraps the result as an
 * icon.
 */
#include "common/data/widgets/RecolouredIcon.h"

#include <QImage>
#include <QPixmap>

namespace Common {

QIcon recolouredIcon(const QString& path, QRgb colour)
{
    // This format gives setPixel an alpha channel to write, even for a palette image. An
    // unreadable file gives an empty image and the loops do nothing.
    QImage image = QPixmap(path).toImage().convertToFormat(QImage::Format_RGBA8888);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const int alpha = qAlpha(image.pixel(x, y));
            image.setPixel(x, y, qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
        }
    }
    return QIcon(QPixmap::fromImage(image));
}

QIcon whiteIcon(const QString& path)
{
    return recolouredIcon(path, 0xFFFFFFFF);
}

QIcon blackIcon(const QString& path)
{
    return recolouredIcon(path, 0xFF000000);
}

QIcon darkBlueIcon(const QString& path)
{
    return recolouredIcon(path, darkBlue());
}

QRgb darkBlue()
{
    // Alpha 255, red 45, green 51, blue 141.
    return 0xFF2D338D;
}

} // namespace Common
