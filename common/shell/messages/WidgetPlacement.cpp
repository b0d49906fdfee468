#include "common/shell/messages/WidgetPlacement.h"

#include <QWidget>

namespace Common {

void centerOverParent(QWidget* widget, const QWidget* parent)
{
    if (widget == nullptr || parent == nullptr)
        return;
    const QRect area = parent->geometry();
    const QSize hint = widget->sizeHint();
    const int width = area.right() - area.left() + 1;
    const int height = area.bottom() - area.top() + 1;
    widget->move(area.left() + (width - hint.width()) / 2, area.top() + (height - hint.height()) / 2);
}

} // namespace Common
