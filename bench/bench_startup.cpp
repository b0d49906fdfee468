// Start-up and shut-down of Morvane against the floor of Qt itself: each run
// is a fresh process, timed from its start to its first shown window, and
// from the window's close to the process's exit. The floor is QApplication
// with an empty QMainWindow, measured in the same run.
//
//   bench_startup [runs]
#include "app/main/MainFunc.h"
#include "app/shell/window/MainWindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// steady_clock is the system's monotonic clock: comparable across processes.
qint64 nowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// Child side: reports the first shown window, then closes it.
void reportShownThenClose(QWidget& window)
{
    // The zero timer fires only once the event loop runs, so the lines are printed and the window
    // closed from inside exec(), not before it. With the window as context object, the call is
    // dropped if the window is destroyed first.
    QTimer::singleShot(0, &window, [&window] {
        std::printf("shown %lld\n", static_cast<long long>(nowUs()));
        std::printf("close %lld\n", static_cast<long long>(nowUs()));
        // Hands both lines to the pipe before the close begins, so they reach the parent however
        // the process ends.
        std::fflush(stdout);
        window.close();
    });
}

int runFloor(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.show();
    reportShownThenClose(window);
    // Returns once the window closes, since Qt by default quits when the last window is closed.
    return QApplication::exec();
}

int runProgram(int argc, char** argv)
{
    Ryn::ProgramSeams seams;
    seams.started = [](Common::ProgramContextCommon&, Ryn::ProgramContext&, Ryn::MainWindow& window) {
        reportShownThenClose(window);
    };
    return Ryn::mainfunc(argc, argv, seams);
}

struct Sample
{
    double startMs = 0;
    double exitMs = 0;
};

// Runs this same executable again with the mode as its argument and reads the times it prints. On
// a timeout, a non-zero exit code or a missing line it returns false and leaves the sample
// untouched.
bool measure(const QString& mode, const QString& settings, Sample& sample)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MORVANE_BENCH_SETTINGS"), settings);
    child.setProcessEnvironment(environment);
    // Taken before start(), so creating the process counts towards the start-up time.
    const qint64 started = nowUs();
    child.start(QCoreApplication::applicationFilePath(), {mode});
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return false;
    const qint64 exited = nowUs();
    qint64 shown = 0;
    qint64 closed = 0;
    // Lines with neither prefix are skipped, so other output does no harm. Both prefixes are six
    // characters long, hence mid(6); a time left at 0 means its line never came.
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("shown "))
            shown = line.mid(6).toLongLong();
        else if (line.startsWith("close "))
            closed = line.mid(6).toLongLong();
    }
    if (shown == 0 || closed == 0)
        return false;
    // Microseconds to milliseconds: started at 1000000 and shown at 1250500 gives 250.5 ms.
    sample.startMs = (shown - started) / 1000.0;
    sample.exitMs = (exited - closed) / 1000.0;
    return true;
}

// Takes a copy because it sorts. An even count gives the upper middle value: 1, 2, 3, 4 gives
// index 2, which is 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const QString settings = qEnvironmentVariable("MORVANE_BENCH_SETTINGS");
    // setPath() affects only QSettings objects created later, so it comes before either child mode
    // starts.
    if (!settings.isEmpty())
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings);
    if (mode == QLatin1String("floor"))
        return runFloor(argc, argv);
    if (mode == QLatin1String("program"))
        return runProgram(argc, argv);

    // Only the parent gets here; applicationFilePath() in measure() needs an application object.
    QCoreApplication application(argc, argv);
    // toInt() gives 0 for text that is no number, so a missing, invalid or negative count becomes
    // 5.
    const int runs = mode.toInt() > 0 ? mode.toInt() : 5;
    QTemporaryDir store;  // an empty settings store, as on a first start
    std::vector<double> floorStart, floorExit, programStart, programExit;
    // The two modes alternate, so a slow drift in machine load touches both medians alike.
    for (int i = 0; i < runs; ++i) {
        Sample floor, program;
        if (!measure(QStringLiteral("floor"), store.path(), floor)
            || !measure(QStringLiteral("program"), store.path(), program)) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        floorStart.push_back(floor.startMs);
        floorExit.push_back(floor.exitMs);
        programStart.push_back(program.startMs);
        programExit.push_back(program.exitMs);
    }
    const double fs = median(floorStart), ps = median(programStart);
    const double fe = median(floorExit), pe = median(programExit);
    std::printf("median of %d runs, platform %s\n", runs, qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")));
    std::printf("start to first shown window: Morvane %8.1f ms, QApplication + QMainWindow %8.1f ms, ratio %.2f\n",
                ps, fs, fs > 0 ? ps / fs : 0.0);
    std::printf("close to process exit:       Morvane %8.1f ms, QApplication + QMainWindow %8.1f ms, ratio %.2f\n",
                pe, fe, fe > 0 ? pe / fe : 0.0);
    return 0;
}
