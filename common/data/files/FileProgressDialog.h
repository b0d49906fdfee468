#pragma once

#include "common/data/files/IFileProgress.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>

class QProgressDialog;

namespace Common {

// When the progress dialog shows, and how long work goes on between two
// passes of the event loop.
struct FileProgressTimings
{
    static constexpr int kShowAfterMs = 500;
    static constexpr int kEventSliceMs = 20;
    int showAfterMs = kShowAfterMs;
    int eventSliceMs = kEventSliceMs;
};

// A modal progress dialog with Cancel for a long load or save. It shows once
// the work has taken `showAfterMs`, so short work shows none; events are
// processed every `eventSliceMs` of work, so the window repaints throughout
// while the dialog keeps the user's input away from it. A later start()
// (the next stage of the same work) keeps the dialog.
class FileProgressDialog : public QObject, public IFileProgress
{
    Q_OBJECT
public:
    enum class Work { Load, Save, Report };

    using Timings = FileProgressTimings;

    explicit FileProgressDialog(Work work, const Timings& timings = Timings());
    ~FileProgressDialog() override;

    void start(qint64 total) override;
    bool advance(qint64 done) override;
    void finish() override;

private:
    QString label() const;

    Work m_work;
    Timings m_timings;
    std::unique_ptr<QProgressDialog> m_dialog;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceEvents;
    qint64 m_total = 0;
    bool m_cancelled = false;
};

} // namespace Common
