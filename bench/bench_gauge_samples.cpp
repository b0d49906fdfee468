// Force gauge samples at 1 kHz through the command engine with the
// communication log attached and the gauge line handler, against a loop that
// cuts lines at CR LF with memchr and reads them with strtod.
// Run: bench_gauge_samples
#include "BenchLink.h"
#include "BenchReport.h"
#include "GaugeSampleLines.h"

#include "app/communication/forcegauge/ForceGaugeLineHandler.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/log/Logger.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

// Written through volatile so that the optimizer must keep the sum, and with it the pass being
// timed.
volatile double g_sink = 0.0;

// Sums the number at the start of each line in one walk over the buffer; bytes after the last LF
// are not counted.
double floorPass(const QByteArray& all)
{
    const char* p = all.constData();
    const char* end = p + all.size();
    double sum = 0.0;
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        if (!eol)
            break;
        // No copy of the line is needed: strtod stops at the first character that cannot belong to
        // the number, at the latest the CR.
        sum += std::strtod(p, nullptr);
        p = eol + 1;
    }
    return sum;
}

void engineRows(const char* title, int blockSize)
{
    Bench::printHeader(title, "samples", "floor ns");
    for (const int n : Bench::kSizes) {
        const QByteArray all = Bench::gaugeSampleLines(n);
        // Cut before the timing starts, so the engine's figure holds delivery and parsing but not
        // the slicing.
        const QList<QByteArray> blocks = Bench::cutBlocks(all, blockSize);
        const double ours = Bench::nsPerUnit(n, [&] {
            // Built anew within the measured work, so setup is spread over the n samples. The
            // engine is declared after the log and handler it is given, so it is destroyed before
            // them.
            Common::Communication::Logger log;
            Ryn::Communication::ForceGaugeLineHandler handler;
            Common::Communication::CommandEngine engine;
            auto* link = new Bench::BlockLink;
            engine.setInterface(link, true);
            engine.setLogger(&log);
            engine.setLineHandler(&handler);
            engine.connectReadyRead();
            int samples = 0;
            QObject::connect(&handler, &Ryn::Communication::ForceGaugeLineHandler::measurement,
                             &handler, [&samples] { ++samples; });
            for (const QByteArray& block : blocks)
                link->deliver(block);
            // A shortfall goes to stderr only; the row is still printed.
            if (samples != n)
                std::fprintf(stderr, "only %d of %d samples\n", samples, n);
        });
        const double floor = Bench::nsPerUnit(n, [&] { g_sink = floorPass(all); });
        Bench::printRow(n, ours, floor);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Must follow the application object, whose constructor on Unix adopts the environment's
    // locale; with a decimal comma, strtod would read "12.5" as 12.
    std::setlocale(LC_NUMERIC, "C");  // the floor's strtod reads "."
    engineRows("Gauge samples: engine + log + handler, one sample per read", 0);
    engineRows("Gauge samples: engine + log + handler, 4 KiB reads", 4096);
    return 0;
}
