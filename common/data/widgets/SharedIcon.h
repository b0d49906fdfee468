#pragma once

#include <QIcon>
#include <QString>

namespace Common {

// The icon of a file, read once per application: an SVG file is parsed when
// its icon is made, so rows and pages that show the same file share one icon
// and its rendered pixmaps. The icons go with the application object.
// For the GUI thread only.
QIcon sharedIcon(const QString& path);

} // namespace Common
