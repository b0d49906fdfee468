/*
 * Paints splitter handles as a flat colour and leaves other controls to the base style.
 */
#include "common/shell/style/SplitterHandleStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOption>

namespace Common {

// Passes on the style's name, not the object, so the proxy gets a base style of its own and takes
// no ownership of the application's.
SplitterHandleStyle::SplitterHandleStyle() : SplitterHandleStyle(QApplication::style()->objectName()) {}

SplitterHandleStyle::SplitterHandleStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

void SplitterHandleStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const
{
    // A plain fill, no grip: what "QSplitter::handle { background-color: #989898; }" drew.
    if (element == CE_Splitter) {
        painter->fillRect(option->rect, kHandleColor);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace Common
