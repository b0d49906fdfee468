#pragma once

#include <QIcon>
#include <QRgb>
#include <QString>

namespace Common {

// The image with every pixel painted in one colour, its own alpha kept (the
// colour's alpha is ignored): tool buttons show one icon file in several colours.
QIcon recolouredIcon(const QString& path, QRgb colour);
QIcon whiteIcon(const QString& path);
QIcon blackIcon(const QString& path);
QIcon darkBlueIcon(const QString& path);
QRgb darkBlue();

} // namespace Common
