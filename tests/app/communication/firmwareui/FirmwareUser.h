#pragma once

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <functional>

// Plays the user for every modal dialog that opens while it lives: each new
// dialog is handed once to the action, with the dialog's title logged first.
class FirmwareUser
{
public:
    using Action = std::function<void(QWidget*)>;

    explicit FirmwareUser(Action action) : m_action(std::move(action))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { poll(); });
        m_timer.start();
    }

    QStringList titles;

private:
    void poll()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || m_seen.contains(dialog))
            return;
        m_seen.insert(dialog);
        titles << dialog->windowTitle();
        m_action(dialog);
    }

    Action m_action;
    QTimer m_timer;
    QSet<QWidget*> m_seen;
};
