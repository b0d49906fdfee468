#pragma once

#include "common/data/files/FileProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>
#include <QTimer>

// Presses Cancel in the first progress dialog that shows, as a user would,
// and keeps the label it showed. Stops watching when it goes out of scope.
class ProgressDialogCanceller
{
public:
    ProgressDialogCanceller()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { cancel(); });
        m_timer.start();
    }

    bool cancelled() const { return !m_label.isNull(); }
    const QString& label() const { return m_label; }

private:
    void cancel()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QProgressDialog*>(widget);
            if (!dialog || !dialog->isVisible() || dialog->wasCanceled())
                continue;
            m_label = dialog->labelText();
            dialog->cancel();
            m_timer.stop();
            return;
        }
    }

    QTimer m_timer;
    QString m_label;
};

// Timings that show the progress dialog at once and process events at every
// look, so a test's user can cancel even short work.
inline Common::FileProgressTimings instantProgress()
{
    Common::FileProgressTimings timings;
    timings.showAfterMs = 0;
    timings.eventSliceMs = 0;
    return timings;
}
