#include "tests/support/RunQueueWait.h"

#include <QElapsedTimer>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

class TestRunQueueWait : public QObject
{
    Q_OBJECT

private slots:
    void threadsSharingOneProcessorWaitForIt();
    void aSleepIsNoWait();
    void aThreadCountsItsOwnWaitAlone();
};

namespace {

// Busy threads pinned to the processor the test runs on, for the given
// time: the wait the process gathered meanwhile, measured while they still
// run (an ended thread's statistics go with it), and the calling thread's own.
QPair<qint64, qint64> waitsSpinningOnOneProcessor(int threads, int ms)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    std::atomic<bool> done{false};
    std::vector<std::thread> spinners;
    const qint64 self = TestSupport::RunQueueWait::currentThreadId();
    const qint64 before = TestSupport::RunQueueWait::processMs();
    const qint64 selfBefore = TestSupport::RunQueueWait::threadMs(self);
    for (int i = 0; i < threads; ++i)
        spinners.emplace_back([&] {
            pthread_setaffinity_np(pthread_self(), sizeof one, &one);
            while (!done.load(std::memory_order_relaxed)) {
            }
        });
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const qint64 waited = TestSupport::RunQueueWait::processMs() - before;
    const qint64 selfWaited = TestSupport::RunQueueWait::threadMs(self) - selfBefore;
    done = true;
    for (auto& spinner : spinners)
        spinner.join();
    return {waited, selfWaited};
}

} // namespace

void TestRunQueueWait::threadsSharingOneProcessorWaitForIt()
{
    if (!QFile::exists(QStringLiteral("/proc/self/schedstat")))
        QSKIP("the kernel keeps no scheduler statistics");
    // Two spinners on one processor for 400 ms: one of them always waits.
    const qint64 waited = waitsSpinningOnOneProcessor(2, 400).first;
    QVERIFY2(waited >= 200, qPrintable(QString::number(waited)));
}

// A bound on one path of threads leaves out the others' waits: a sum over
// the process would excuse a late stop with the waits of threads it never
// needed.
void TestRunQueueWait::aThreadCountsItsOwnWaitAlone()
{
    if (!QFile::exists(QStringLiteral("/proc/self/schedstat")))
        QSKIP("the kernel keeps no scheduler statistics");
    const QPair<qint64, qint64> waits = waitsSpinningOnOneProcessor(2, 400);
    QVERIFY2(waits.first >= 200 && waits.second < waits.first / 2,
             qPrintable(QStringLiteral("process %1 ms, the sleeping thread %2 ms")
                            .arg(waits.first).arg(waits.second)));
}

void TestRunQueueWait::aSleepIsNoWait()
{
    if (!QFile::exists(QStringLiteral("/proc/self/schedstat")))
        QSKIP("the kernel keeps no scheduler statistics");
    const qint64 before = TestSupport::RunQueueWait::processMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    QVERIFY2(TestSupport::RunQueueWait::processMs() - before < 300,
             qPrintable(QString::number(TestSupport::RunQueueWait::processMs() - before)));
}

QTEST_GUILESS_MAIN(TestRunQueueWait)
#include "tst_runqueuewait.moc"
