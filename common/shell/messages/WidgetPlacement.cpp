#include "common/shell/messages/WidgetPlacement.h"

#include <QEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

namespace Common {

namespace {

// The top left corner of the frame that centres a widget of this size on
// the parent, moved inside the parent's screen where the widget fits on it.
QPoint centredTopLeft(const QWidget* widget, QSize size, const QWidget* parent)
{
    // move() places the frame; the frame is known once the widget is shown.
    size += widget->frameGeometry().size() - widget->geometry().size();
    const QRect area = parent->geometry();
    QPoint topLeft(area.left() + (area.width() - size.width()) / 2,
                   area.top() + (area.height() - size.height()) / 2);
    if (const QScreen* screen = parent->screen()) {
        const QRect desk = screen->availableGeometry();
        topLeft.setX(qMax(desk.left(), qMin(topLeft.x(), desk.right() + 1 - size.width())));
        topLeft.setY(qMax(desk.top(), qMin(topLeft.y(), desk.bottom() + 1 - size.height())));
    }
    return topLeft;
}

// A message box takes its final size only while it is shown, after its
// placement: each new size is centred again.
class KeepCentred : public QObject
{
public:
    KeepCentred(QWidget* widget, const QWidget* parent)
        : QObject(widget)
        , m_parent(parent)
    {
        widget->installEventFilter(this);
    }

    void setParentWidget(const QWidget* parent) { m_parent = parent; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize && m_parent) {
            auto* widget = static_cast<QWidget*>(watched);
            widget->move(
                centredTopLeft(widget, static_cast<QResizeEvent*>(event)->size(), m_parent));
        }
        return false;
    }

private:
    QPointer<const QWidget> m_parent;
};

} // namespace

void centerOverParent(QWidget* widget, const QWidget* parent)
{
    if (widget == nullptr || parent == nullptr)
        return;
    widget->move(centredTopLeft(widget, widget->sizeHint(), parent));
    for (QObject* child : widget->children()) {
        if (auto* keeper = dynamic_cast<KeepCentred*>(child)) {
            keeper->setParentWidget(parent);
            return;
        }
    }
    new KeepCentred(widget, parent);
}

} // namespace Common
