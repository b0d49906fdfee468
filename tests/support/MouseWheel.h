#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace TestSupport {

// Notches of the mouse wheel (away from the user for a positive count) over
// the widget's middle, delivered as the window system delivers them: to the
// innermost child there, the application giving the focus by the widgets'
// policies and handing an ignored wheel on to the parents.
inline void turnWheel(QWidget* widget, int notches = 1)
{
    QPoint local = widget->rect().center();
    const QPoint global = widget->mapToGlobal(local);
    if (QWidget* inner = widget->childAt(local)) {
        widget = inner;
        local = inner->mapFromGlobal(global);
    }
    QWheelEvent event(QPointF(local), QPointF(global), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(widget, &event);
}

} // namespace TestSupport
