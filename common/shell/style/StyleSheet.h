#pragma once

#include <QByteArray>

class QWidget;

namespace Common {

// The shared style sheets, compiled in under ":/Resources/Styles/".
enum StyleSheet : int {
    CardButton = 0,
    ToolbarButton = 1,
    ProgressBar = 2,
    ButtonConnect = 3,
    ButtonRed = 4,
    ButtonYellow = 5,
    ButtonGreen = 6,
    PushButtonNormal = 7,
    // For views and logs, whose own look shows no focus when empty.
    FocusFrame = 8
};

// The sheet's contents; empty for a value outside the table or a resource
// that cannot be read.
QByteArray styleSheet(StyleSheet sheet);
void applyProgressBarStyle(QWidget* widget);

} // namespace Common
