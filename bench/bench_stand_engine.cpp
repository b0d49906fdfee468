// Stand result lines through the command engine with the communication log
// attached and the stand line handler, against a plain loop that cuts lines
// at CR LF with memchr and reads the numbers with strtod. Run: bench_stand_engine
#include "BenchLink.h"
#include "BenchReport.h"

#include "app/communication/stand/StandLineHandler.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/log/Logger.h"

#include <QCoreApplication>

#include <clocale>
#include <cstdlib>
#include <cstring>

namespace {

using Bench::BlockLink;

// A run's lines, a quarter of them in lbf and in.
QByteArray makeLines(int count)
{
    QByteArray all;
    // 40 bytes a line is an estimate, since a late imperial line can take 42; append() grows the
    // buffer if the total runs over.
    all.reserve(count * 40);
    for (int i = 0; i < count; ++i) {
        const bool imperial = i % 4 == 3;
        char line[96];
        const int n = std::snprintf(line, sizeof line, imperial ? "%.2f lbf;%.3f in;%.3f in;%d ms\r\n"
                                                                : "%.2f N;%.2f mm;%.2f mm;%d ms\r\n",
                                    10.0 + (i % 500) * 0.37, (i % 1000) * 0.05, (i % 1000) * 0.05, i);
        all.append(line, n);
    }
    return all;
}

// Volatile, so the compiler must carry out each store and cannot drop the measured work as unused.
volatile double g_sink = 0.0;

// Sums every number of every line, so that each parsed value is needed. Units are skipped and not
// converted.
double floorPass(const QByteArray& all)
{
    const char* p = all.constData();
    const char* end = p + all.size();
    double sum = 0.0;
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
        // Bytes after the last line end are ignored.
        if (!eol)
            break;
        char* next = nullptr;
        const double force = std::strtod(p, &next);
        // strtod stops at the blank before the unit, and the search for ";" steps over the unit to
        // the next field. This relies on makeLines putting three semicolons in each line.
        next = std::strchr(next, ';') + 1;
        const double position = std::strtod(next, &next);
        next = std::strchr(next, ';') + 1;
        const double distance = std::strtod(next, &next);
        next = std::strchr(next, ';') + 1;
        const long time = std::strtol(next, &next, 10);
        sum += force + position + distance + double(time);
        p = eol + 1;
    }
    return sum;
}

// A complete receive path for one pass. The engine is declared after the log and the handler it is
// given, so it is destroyed before them.
struct Wired
{
    Common::Communication::Logger log;
    Ryn::Communication::StandLineHandler handler;
    Common::Communication::CommandEngine engine;
    BlockLink* link = new BlockLink;
    int results = 0;

    Wired()
    {
        engine.setInterface(link, true);
        engine.setLogger(&log);
        engine.setLineHandler(&handler);
        // Done last, so that the first delivered block finds the log and the handler already
        // attached.
        engine.connectReadyRead();
        QObject::connect(&handler, &Ryn::Communication::StandLineHandler::resultReceived,
                         &handler, [this] { ++results; });
    }
};

// A block size of 0 hands over one line per read. With 4096, a read carries roughly a hundred
// lines and can end in the middle of one, which the engine then has to join with the next read.
void engineRows(const char* title, int blockSize)
{
    Bench::printHeader(title, "lines", "floor ns");
    for (const int n : Bench::kSizes) {
        // Lines and blocks are made outside the timed lambda, so their cost is not counted.
        const QByteArray all = makeLines(n);
        const QList<QByteArray> blocks = Bench::cutBlocks(all, blockSize);
        const double ours = Bench::nsPerUnit(n, [&] {
            // New for each pass, so the result count starts at 0. Its set-up is within the
            // measured time, spread over n lines.
            Wired wired;
            for (const QByteArray& block : blocks)
                wired.link->deliver(block);
            // A shortfall is only reported on stderr; the row is still printed and the exit code
            // stays 0.
            if (wired.results != n)
                std::fprintf(stderr, "only %d of %d results\n", wired.results, n);
        });
        const double floor = Bench::nsPerUnit(n, [&] { g_sink = floorPass(all); });
        Bench::printRow(n, ours, floor);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to follow the application object, whose constructor on Unix adopts the locale of the
    // environment. It also makes snprintf in makeLines write a decimal point instead of a comma.
    std::setlocale(LC_NUMERIC, "C");  // the floor's strtod reads "."

    engineRows("Stand lines: engine + log + handler, one line per read", 0);
    engineRows("Stand lines: engine + log + handler, 4 KiB reads", 4096);

    Bench::printHeader("Stand lines: handler alone", "lines", "floor ns");
    for (const int n : Bench::kSizes) {
        const QByteArray all = makeLines(n);
        QList<QByteArray> lines = Bench::cutBlocks(all, 0);
        for (QByteArray& line : lines)
            line.chop(2);
        Ryn::Communication::StandLineHandler handler;
        int results = 0;
        // The connected counter keeps the delivery of each signal within the measured time.
        QObject::connect(&handler, &Ryn::Communication::StandLineHandler::resultReceived,
                         &handler, [&results] { ++results; });
        const double ours = Bench::nsPerUnit(n, [&] {
            for (const QByteArray& line : lines)
                handler.handleStandLine(line);
        });
        // The floor still finds the line ends itself, work that was done in advance for the
        // handler.
        const double floor = Bench::nsPerUnit(n, [&] { g_sink = floorPass(all); });
        Bench::printRow(n, ours, floor);
    }

    // What a serial link's description costs when it is formatted per read.
    Bench::printHeader("Serial link description, formatted per call", "calls", "-");
    for (const int n : Bench::kSizes) {
        const double ours = Bench::nsPerUnit(n, [n] {
            for (int i = 0; i < n; ++i)
                g_sink = BlockLink::serialDescription().size();
        });
        Bench::printSkipped(n, ours, "no floor: an extra cost per read");
    }
    return 0;
}
