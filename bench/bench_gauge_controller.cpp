// Force gauge samples from the link's reads through the gauge's device object
// in a communication thread and across the thread boundary to the gauge
// controller's measurement signal in the main thread, against a bare loop
// that emits the same signal from the communication thread to a receiver in
// the main thread. The figure is the time per sample from the first read to
// the last sample counted in the main thread.
// Run: bench_gauge_controller
#include "BenchLink.h"
#include "BenchReport.h"
#include "GaugeSampleLines.h"

#include "app/communication/controllers/HLForcemeterController.h"
#include "app/communication/forcegauge/NForceGauge.h"
#include "common/communication/links/InterfaceState.h"
#include "common/communication/log/Logger.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <cstdio>

namespace {

using Ryn::Communication::NForceGauge;

// The bench link, reporting itself ready as a serial port does once open.
class ReadyLink : public Bench::BlockLink
{
public:
    bool open() override
    {
        QMetaObject::invokeMethod(
            this, [this] { emit stateChanged(Common::Communication::InterfaceReady); },
            Qt::QueuedConnection);
        return true;
    }
};

// The floor's sender: one signal of the measurement's shape per sample.
class Emitter : public QObject
{
    Q_OBJECT
signals:
    void measurement(int intervalMs, double value, QByteArray unit);
};

// Runs the main thread's events until `count` reaches `target`.
void drainUntil(const int& count, int target)
{
    while (count < target)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void controllerRows(const char* title, int blockSize)
{
    Common::Communication::Logger log;
    QThread comm;
    comm.start();
    auto* device = new NForceGauge(log);
    device->moveToThread(&comm);
    Ryn::HLForcemeterController controller;
    controller.setDevice(device);
    controller.setConnectionCheck(false);
    ReadyLink* link = nullptr;
    QMetaObject::invokeMethod(
        device,
        [&] {
            link = new ReadyLink;
            device->engineTarget()->attachInterface(link);
        },
        Qt::BlockingQueuedConnection);
    while (controller.state() != Ryn::HLForcemeterController::Ready)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    int samples = 0;
    QObject::connect(&controller, &Ryn::HLForcemeterController::measurement, &controller,
                     [&samples] { ++samples; });
    auto* emitter = new Emitter;
    emitter->moveToThread(&comm);
    int floorSamples = 0;
    QObject counter;
    QObject::connect(emitter, &Emitter::measurement, &counter, [&floorSamples] { ++floorSamples; });
    const QByteArray unit("N");

    Bench::printHeader(title, "samples", "floor ns");
    double oursAtMost = 0.0;
    for (const int n : Bench::kSizes) {
        const QList<QByteArray> blocks = Bench::cutBlocks(Bench::gaugeSampleLines(n), blockSize);
        const int runs = n >= 1000000 ? 3 : 10;
        const double ours = Bench::nsPerUnit(n, [&] {
            samples = 0;
            QMetaObject::invokeMethod(link, [&] {
                for (const QByteArray& block : blocks)
                    link->deliver(block);
            });
            drainUntil(samples, n);
        }, runs);
        const double floor = Bench::nsPerUnit(n, [&] {
            floorSamples = 0;
            QMetaObject::invokeMethod(emitter, [&] {
                for (int i = 0; i < n; ++i)
                    emit emitter->measurement(25, i * 0.25, unit);
            });
            drainUntil(floorSamples, n);
        }, runs);
        Bench::printRow(n, ours, floor);
        oursAtMost = std::max(oursAtMost, ours);
    }
    std::printf("slowest: %.0f samples/s; a 1 kHz stream takes %.2f %% of a core\n",
                1e9 / oursAtMost, oursAtMost * 1000.0 / 1e9 * 100.0);

    QMetaObject::invokeMethod(device, [&] { delete device; delete emitter; },
                              Qt::BlockingQueuedConnection);
    comm.quit();
    comm.wait();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    controllerRows("Gauge samples to the controller: one sample per read", 0);
    controllerRows("Gauge samples to the controller: 4 KiB reads", 4096);
    return 0;
}

#include "bench_gauge_controller.moc"
