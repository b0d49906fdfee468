// Module discovery over loopback: modules in the PC's subnet read their
// settings all at once, so 32 of them should take about as long as one;
// modules outside it are read one after another, so 8 take about 8 reads.
#include "common/communication/log/Logger.h"
#include "common/modules/AbstractInterfaceModule.h"
#include "common/search/discovery/ModuleSearch.h"
#include "tests/support/modules/FixedNetworkInterfaceLister.h"
#include "tests/support/modules/LoopbackModuleEnvironment.h"
#include "tests/support/modules/SimulatedModuleSegment.h"
#include "tests/support/modules/SimulatedTibboModule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Common::Communication;

namespace {

constexpr double kAllowedRatio = 2.0;
// Each reply of a simulated module comes this late, as over a real network.
constexpr int kReplyDelayMs = 5;
constexpr int kFirstModule = 10;  // 127.0.0.10 and up

struct Result
{
    qint64 ms = -1;  // until the last module was read, from the broadcast or the deferral
    int found = 0;
};

// Reads `count` simulated Tibbo modules; outside the PC's subnet when asked.
Result discover(int count, bool outside)
{
    std::vector<std::unique_ptr<TestSupport::SimulatedTibboModule>> modules;
    TestSupport::SimulatedModuleSegment segment;
    quint16 port = 0;
    for (int i = 0; i < count; ++i) {
        const QHostAddress address(QStringLiteral("127.0.0.%1").arg(kFirstModule + i));
        modules.push_back(std::make_unique<TestSupport::SimulatedTibboModule>(address, port));
        port = modules.back()->port();
        modules.back()->setMac(0x020000000000ULL + quint64(kFirstModule + i));
        modules.back()->setReplyDelay(kReplyDelayMs);
        segment.add(*modules.back());
    }
    // 127.0.0.0/30 leaves every module outside; /24 takes them all in.
    TestSupport::FixedNetworkInterfaceLister lister(
        QHostAddress(outside ? QStringLiteral("255.255.255.252") : QStringLiteral("255.255.255.0")));
    Logger log;
    Result result;
    QElapsedTimer clock;
    ModuleSearch search(
        [&](AbstractInterfaceModule* module) {
            ++result.found;
            result.ms = clock.elapsed();
            module->deleteLater();
        },
        ModuleSearch::Setup{&lister, TestSupport::loopbackModuleEnvironment(port), 100});
    search.setLogger(log);
    QObject::connect(&search, &ModuleSearch::newLogLine, [&](const QString& line) {
        if (line.startsWith(QStringLiteral("Querying")))
            clock.restart();
    });
    clock.start();
    search.sendBroadcasts();
    if (!QTest::qWaitFor([&] { return result.found == count; }, 60000))
        std::printf("only %d of %d modules were read\n", result.found, count);
    search.cleanUp();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const Result one = discover(1, false);
    const Result many = discover(32, false);
    const Result oneOutside = discover(1, true);
    const Result eightOutside = discover(8, true);

    std::printf("one module in the subnet:        %5lld ms\n", static_cast<long long>(one.ms));
    std::printf("32 modules in the subnet:        %5lld ms (%d read)\n",
                static_cast<long long>(many.ms), many.found);
    std::printf("one module outside the subnet:   %5lld ms\n",
                static_cast<long long>(oneOutside.ms));
    std::printf("8 modules outside the subnet:    %5lld ms (%d read, %.1f reads)\n",
                static_cast<long long>(eightOutside.ms), eightOutside.found,
                oneOutside.ms > 0 ? double(eightOutside.ms) / double(oneOutside.ms) : 0.0);

    const bool allRead = one.found == 1 && many.found == 32 && oneOutside.found == 1
        && eightOutside.found == 8;
    if (!allRead || double(many.ms) > kAllowedRatio * double(one.ms)) {
        std::printf("FAIL: 32 modules in the subnet took more than %.1f times one\n",
                    kAllowedRatio);
        return 1;
    }
    return 0;
}
