// The terminal's log view under a streaming device: 1000 log records a second
// into the handler, both tables already at their 3000-row limit and the view
// shown, measured as CPU time per second of stream. Budget: 10 ms.
// Run: QT_QPA_PLATFORM=offscreen bench_terminal_log
#include "common/communication/coders/MultiCoder.h"
#include "common/communication/log/Logger.h"
#include "common/data/csv/CsvControllerDeps.h"
#include "common/data/files/FileUtilFactory.h"
#include "common/shell/messages/AbstractMessageBoxHandler.h"
#include "common/shell/messages/MessageBoxesAggregated.h"
#include "common/shell/terminal/LogModelHandler.h"

#include <QApplication>
#include <QDateTime>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

constexpr int kRecordsPerSecond = 1000;
constexpr int kSeconds = 20;
constexpr double kBudgetMs = 10.0;

class NoBoxes : public Common::AbstractMessageBoxHandler
{
public:
    bool show(const Common::MessageBoxRequest&) override { return true; }
    bool ask(const Common::MessageBoxRequest&) override { return true; }
};

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// One second of a gauge streaming samples: lines split over blocks as a
// serial port delivers them, a command now and then.
void stream(Common::Communication::Logger& log, int second)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < kRecordsPerSecond; ++i) {
        if (i % 100 == 0)
            log.sent(QStringLiteral("ttyUSB0 (115200)"), now, "SJ\r\n");
        else if (i % 2 == 0)
            log.received(QStringLiteral("ttyUSB0 (115200)"), now, QByteArray::number(second * 10 + i % 7) + ".");
        else
            log.received(QStringLiteral("ttyUSB0 (115200)"), now, "25 N\r\n");
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    NoBoxes boxes;
    Common::MessageBoxesAggregated messages(boxes);
    Common::CsvControllerDeps csv(boxes);
    Common::FileUtilFactory files(messages);
    Common::Communication::Encoding::MultiCoder coder;
    Common::Communication::Logger log;
    // The timer stays out of the way: the benchmark fetches itself, twice a
    // second of stream as the timer would.
    Common::LogModelHandler handler(coder, csv, files, nullptr, 24 * 3600 * 1000);
    handler.setLogFetcher(&log);
    QTableView view;
    view.resize(900, 600);
    handler.setTableView(&view);
    view.show();

    for (int s = 0; s < 8; ++s) {
        stream(log, s);
        handler.onFetchTimer();
    }
    app.processEvents();
    std::printf("\nTerminal log: %d records/s, tables at %d and %d rows, view shown\n",
                kRecordsPerSecond, handler.rawModel().recordCount(),
                handler.formattedModel().recordCount());

    double best = -1.0;
    for (int s = 0; s < kSeconds; ++s) {
        stream(log, s);  // the writers' side is not the view's cost
        const double start = cpuMs();
        handler.onFetchTimer();
        app.processEvents();
        const double spent = cpuMs() - start;
        best = best < 0 ? spent : std::min(best, spent);
    }
    double total = 0.0;
    for (int s = 0; s < kSeconds; ++s) {
        stream(log, s);
        const double start = cpuMs();
        handler.onFetchTimer();
        app.processEvents();
        total += cpuMs() - start;
    }
    const double perSecond = total / kSeconds;
    std::printf("%-28s %10.2f ms\n%-28s %10.2f ms\n%-28s %10.2f ms\n", "CPU per second of stream",
                perSecond, "best second", best, "budget", kBudgetMs);
    return perSecond < kBudgetMs ? 0 : 1;
}
