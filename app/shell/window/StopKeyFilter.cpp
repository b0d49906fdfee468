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
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == kKey)
        return m_controller.onStopKey(key->isAutoRepeat());
    return QObject::eventFilter(watched, event);
}

} // namespace Ryn

#include "moc_StopKeyFilter.cpp"
