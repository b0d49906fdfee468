/*
 * Shows progress and keeps events running while a long job works on the calling thread. The job
 * calls start with its total, then advance with the amount done so far, stopping when that returns
 * false, and finish at the end. One timer decides when the dialog appears, the other how often
 * advance does more than report the cancel state.
 */
#include "common/data/files/FileProgressDialog.h"

#include <QApplication>
#include <QProgressDialog>

#include <algorithm>
#include <climits>

namespace Common {

namespace {
constexpr int kFileProgressSteps = 1000;
} // namespace

FileProgressDialog::FileProgressDialog(Work work, const Timings& timings)
    : m_work(work)
    , m_timings(timings)
{
}

FileProgressDialog::~FileProgressDialog() = default;

void FileProgressDialog::start(qint64 total)
{
    m_total = total;
    m_cancelled = false;
    // A further start without finish keeps the first time, so several files in a row count as one
    // wait before the dialog shows.
    if (!m_sinceStart.isValid())
        m_sinceStart.start();
    m_sinceEvents.start();
    // Without widgets (a console tool) the events are still processed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (!m_dialog) {
        m_dialog = std::make_unique<QProgressDialog>(label(), tr("Cancel"), 0, kFileProgressSteps,
                                                     QApplication::activeWindow());
        m_dialog->setWindowModality(Qt::ApplicationModal);
        // Otherwise the dialog would reset and hide itself on reaching the last step, even if the
        // job goes on.
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        // Shown by advance(), not by the dialog's own guess.
        m_dialog->setMinimumDuration(INT_MAX);
    }
    // An unknown total shows a busy bar.
    m_dialog->setRange(0, total > 0 ? kFileProgressSteps : 0);
    m_dialog->setValue(0);
}

bool FileProgressDialog::advance(qint64 done)
{
    if (!m_sinceEvents.isValid() || m_sinceEvents.elapsed() < m_timings.eventSliceMs)
        return !m_cancelled;
    if (m_dialog) {
        // With a total of 2000, 500 done gives 500 * 1000 / 2000 = step 250; more than the total
        // stays at 1000.
        if (m_total > 0)
            m_dialog->setValue(int(std::clamp<qint64>(done * kFileProgressSteps / m_total, 0,
                                                      kFileProgressSteps)));
        if (!m_dialog->isVisible() && m_sinceStart.elapsed() >= m_timings.showAfterMs)
            m_dialog->show();
    }
    QCoreApplication::processEvents();
    m_sinceEvents.restart();
    // Read after the events, which may deliver the click on Cancel. Once set, the flag holds until
    // the next start.
    m_cancelled = m_cancelled || (m_dialog && m_dialog->wasCanceled());
    return !m_cancelled;
}

// With both timers invalid, the next start counts its wait afresh, and an advance before it only
// reports the cancel state.
void FileProgressDialog::finish()
{
    m_dialog.reset();
    m_sinceStart.invalidate();
    m_sinceEvents.invalidate();
}

QString FileProgressDialog::label() const
{
    switch (m_work) {
    case Work::Load:
        return tr("Loading data from file...");
    case Work::Save:
        return tr("Saving data to file...");
    case Work::Report:
        return tr("Preparing the report...");
    }
    return QString();
}

} // namespace Common

#include "moc_FileProgressDialog.cpp"
