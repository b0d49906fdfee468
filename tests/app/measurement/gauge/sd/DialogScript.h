#pragma once

#include "tests/support/TimeFactor.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

// Drives modal dialogs as a user would: each step acts once its condition
// holds, in order, checked every few milliseconds from whatever event loop
// runs. Past the deadline every open dialog is ended, so a stuck dialog
// fails the test instead of hanging it.
class DialogScript
{
public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    explicit DialogScript(int deadlineMs = TestSupport::scaledMs(10000)) : m_deadlineMs(deadlineMs)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    DialogScript& then(Condition condition, Action action)
    {
        m_steps.append({std::move(condition), std::move(action)});
        return *this;
    }

    void start()
    {
        m_clock.start();
        m_timer.start();
    }

    bool finished() const { return m_next == m_steps.size(); }
    bool timedOut() const { return m_timedOut; }

private:
    void tick()
    {
        if (finished()) {
            m_timer.stop();
            return;
        }
        if (m_clock.elapsed() > m_deadlineMs) {
            m_timedOut = true;
            m_timer.stop();
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                    dialog->done(QDialog::Rejected);
            }
            return;
        }
        // A step's action may run a nested loop that ticks again.
        if (m_running || !m_steps.at(m_next).first())
            return;
        m_running = true;
        const Action action = m_steps.at(m_next++).second;
        action();
        m_running = false;
    }

    QList<std::pair<Condition, Action>> m_steps;
    QTimer m_timer;
    QElapsedTimer m_clock;
    int m_next = 0;
    int m_deadlineMs;
    bool m_running = false;
    bool m_timedOut = false;
};

// The visible top-level dialog with this object name, or null.
inline QDialog* openDialog(const char* objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (dialog && dialog->isVisible() && dialog->objectName() == QLatin1String(objectName))
            return dialog;
    }
    return nullptr;
}
