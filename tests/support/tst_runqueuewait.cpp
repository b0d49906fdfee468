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
};

namespace {

// Busy threads pinned to the processor the test runs on, for the given
// time: the wait the process gathered meanwhile, measured while they still
// run (an ended thread's statistics go with it).
qint64 waitSpinningOnOneProcessor(int threads, int ms)
{
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    std::atomic<bool> done{false};
    std::vector<std::thread> spinners;
    const qint64 before = TestSupport::RunQueueWait::processMs();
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
    done = true;
    for (auto& spinner : spinners)
        spinner.join();
    return waited;
}

} // namespace

void TestRunQueueWait::threadsSharingOneProcessorWaitForIt()
{
    if (!QFile::exists(QStringLiteral("/proc/self/schedstat")))
        QSKIP("the kernel keeps no scheduler statistics");
    // Two spinners on one processor for 400 ms: one of them always waits.
    const qint64 waited = waitSpinningOnOneProcessor(2, 400);
    QVERIFY2(waited >= 200, qPrintable(QString::number(waited)));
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
