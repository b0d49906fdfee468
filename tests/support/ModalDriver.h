#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the next modal dialog as a user would, once it is open: the test
// starts it, then runs the blocking exec(). Checks every few milliseconds
// from the dialog's own event loop; gives up with the deadline.
inline void whenModal(const std::function<void(QWidget*)>& act, int deadlineMs = 5000)
{
    auto* timer = new QTimer();
    auto* waited = new int(0);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, waited, act, deadlineMs] {
        QWidget* dialog = QApplication::activeModalWidget();
        *waited += 1;
        if (!dialog && *waited < deadlineMs)
            return;
        timer->stop();
        timer->deleteLater();
        delete waited;
        if (dialog)
            act(dialog);
    });
    timer->start();
}
