/*
 * Reads shared style sheets from the compiled-in resources and can put the progress bar one on a
 * widget.
 */
#include "common/shell/style/StyleSheet.h"

#include <QFile>
#include <QString>
#include <QWidget>

namespace Common {

namespace {

// Indexed by the StyleSheet value, so the order must match the enum: ProgressBar is 2 and picks
// the third entry, progressbar.css.
const char* const kSheetFiles[] = {
    ":/Resources/Styles/card_button.css",   ":/Resources/Styles/toolbar_button.css",
    ":/Resources/Styles/progressbar.css",   ":/Resources/Styles/button_connect.css",
    ":/Resources/Styles/button_red.css",    ":/Resources/Styles/button_yellow.css",
    ":/Resources/Styles/button_green.css",  ":/Resources/Styles/push_button_normal.css",
    ":/Resources/Styles/focus_frame.css",
};
constexpr int kSheetCount = int(sizeof(kSheetFiles) / sizeof(kSheetFiles[0]));

} // namespace

QByteArray styleSheet(StyleSheet sheet)
{
    const int index = int(sheet);
    if (index < 0 || index >= kSheetCount)
        return {};
    QFile file(QString::fromLatin1(kSheetFiles[index]));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void applyProgressBarStyle(QWidget* widget)
{
    // Replaces the widget's own sheet; an unreadable resource gives an empty one, which clears it.
    widget->setStyleSheet(QString::fromUtf8(styleSheet(ProgressBar)));
}

} // namespace Common
