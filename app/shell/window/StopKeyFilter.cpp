#include "app/shell/window/StopKeyFilter.h"

#include "app/shell/window/AbstractMainWindowController.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace Ryn {

StopKeyFilter::StopKeyFilter(AbstractMainWindowController& controller, QObject* parent)
    : QObject(parent), m_controller(controller)
{
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

StopKeyFilter::~StopKeyFilter()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool StopKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    if ((!press && event->type() != QEvent::KeyRelease)
        || static_cast<QKeyEvent*>(event)->key() != kKey)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key repeats: flagged as such, or (as the X server repeats it
    // unless told otherwise) a release and a press of the same instant.
    if (!press) {
        m_releasedAt = key->timestamp();
        return QObject::eventFilter(watched, event);
    }
    const bool repeat =
        key->isAutoRepeat() || (key->timestamp() != 0 && key->timestamp() == m_releasedAt);
    if (m_controller.onStopKey(repeat))
        return true;
    return QObject::eventFilter(watched, event);
}

} // namespace Ryn

#include "moc_StopKeyFilter.cpp"
