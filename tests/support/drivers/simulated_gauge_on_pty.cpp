// A simulated force gauge on a pseudo-terminal, for trying the program by hand.
//
//   simulated_gauge_on_pty [--file-samples N] [--line-gap MS] > wire.log
//
// Prints "PTY /dev/pts/N" first; point the program at that terminal (bind it
// over a real port's name in a private mount namespace). Its SD card holds
// "M001.TXT" (three samples) and "LONG.TXT" (N samples, 2000 by default),
// whose lines go out MS apart (5 by default), so that a read of it can be
// cancelled half way. Every line received is logged with the wall clock in
// ms as "RX"; a firmware upload shows as the lines the boot loader got.
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedForceGauge.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&args](const QString& name, const QString& fallback) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };

    TestSupport::PtyPair pty;
    if (!pty.isValid()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    TestSupport::SimulatedForceGauge gauge(pty);
    gauge.setSamples({"1.25", "2.50", "3.75"});
    gauge.setUnit("N");
    gauge.addFile("M001.TXT", TestSupport::SimulatedForceGauge::reportFile({"1.5", "2.5", "3.5"}));
    QList<QByteArray> samples;
    const int count = option("--file-samples", "2000").toInt();
    for (int i = 0; i < count; ++i)
        samples << QByteArray::number(0.01 * i, 'f', 2);
    gauge.addFile("LONG.TXT", TestSupport::SimulatedForceGauge::reportFile(samples));
    gauge.setLineGapMs(option("--line-gap", "5").toInt());
    QObject::connect(&gauge, &TestSupport::SimulatedForceGauge::lineReceived, &gauge,
                     [](const QByteArray& line) {
                         std::printf("%lld RX %s\n",
                                     static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                                     line.left(80).constData());
                         std::fflush(stdout);
                     });

    std::printf("PTY %s\n", qPrintable(pty.slavePath()));
    std::fflush(stdout);
    return app.exec();
}
