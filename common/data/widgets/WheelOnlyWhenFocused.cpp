#include "common/data/widgets/WheelOnlyWhenFocused.h"

#include <QEvent>
#include <QWidget>

namespace Common {

WheelOnlyWhenFocused::WheelOnlyWhenFocused(QWidget* input)
    : QObject(input)
    , m_input(input)
{
    // Spin boxes take the focus from the wheel by default.
    input->setFocusPolicy(Qt::StrongFocus);
    input->installEventFilter(this);
}

bool WheelOnlyWhenFocused::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_input && event->type() == QEvent::Wheel && !m_input->hasFocus()) {
        // Ignored and filtered: the application hands it to the parent.
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Common
