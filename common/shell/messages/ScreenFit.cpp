#include "common/shell/messages/ScreenFit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace Common {

namespace {

// Windows and dialogs; a maximized or full-screen one is the screen's size already.
bool isFitted(const QWidget& widget)
{
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog)
           && !(widget.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

// The window manager's frame once the window has one; before the first show
// what a title bar and border take.
QMargins frameOf(const QWidget& window)
{
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins known = handle->frameMargins();
        if (!known.isNull())
            return known;
    }
    const int border = window.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QMargins(border, title + border, border, border);
}

// Within [low, high - length], the start when the length does not fit.
int clampedStart(int start, int length, int low, int high)
{
    return qMax(low, qMin(start, high - length));
}

} // namespace

ScreenFit::ScreenFit(ScreenArea area) : m_area(std::move(area))
{
    if (!m_area)
        m_area = &ScreenFit::availableGeometry;
    qApp->installEventFilter(this);
}

ScreenFit::~ScreenFit()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // Fitted after the window's own show handling (a message box takes its
    // size there, a dialog its place) and before it reaches the screen: the
    // show event goes to the window first, from here.
    if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType()
        || watched == m_delivering)
        return QObject::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (!isFitted(*widget))
        return QObject::eventFilter(watched, event);
    QObject* const outer = m_delivering;
    m_delivering = widget;
    QCoreApplication::sendEvent(widget, event);
    m_delivering = outer;
    fit(*widget, m_area(*widget));
    return true;
}

QRect ScreenFit::availableGeometry(const QWidget& window)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = parent ? parent->screen() : window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

void ScreenFit::fit(QWidget& window, const QRect& area)
{
    if (area.isEmpty())
        return;
    const QMargins frame = frameOf(window);
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    if (window.width() > room.width() || window.height() > room.height())
        window.resize(window.size().boundedTo(room));
    const QSize outer(window.width() + frame.left() + frame.right(),
                      window.height() + frame.top() + frame.bottom());

    QPoint at = window.pos();
    if (!window.testAttribute(Qt::WA_Moved)) {
        const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
        const QRect over = parent && parent->isVisible() ? parent->frameGeometry() : area;
        at = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    }
    at.setX(clampedStart(at.x(), outer.width(), area.left(), area.right() + 1));
    at.setY(clampedStart(at.y(), outer.height(), area.top(), area.bottom() + 1));
    window.move(at);
}

} // namespace Common
