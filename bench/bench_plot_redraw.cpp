// Redraw time of a bound time plot against Qwt drawing every point with the
// same symbol and pen, and what a large run costs while shown at rest.
// Run: bench_plot_redraw [runs]
#include "common/data/plots/BindedPlot.h"
#include "common/data/plots/DecimatingCurve.h"
#include "common/data/plots/PlotData.h"
#include "common/data/plots/PlotModel.h"
#include "common/data/plots/ScatterPlot.h"

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 900;
constexpr int kHeight = 500;

// A force run sampled at 1 kHz: a slow swing, a ripple and noise.
void fillRun(Common::PlotData& data, int points)
{
    data.clear();
    quint32 seed = 12345u;
    for (int i = 0; i < points; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double noise = (static_cast<double>(seed >> 8) / 16777216.0 - 0.5) * 4.0;
        data.append(i, 100.0 * std::sin(i / 20000.0) + 10.0 * std::sin(i / 300.0) + noise);
    }
}

double medianMs(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Qwt as it comes: every point drawn with the plot's symbol and pen.
struct PeerPlot
{
    QwtPlot plot;
    QwtPlotCurve* curve = new QwtPlotCurve();

    explicit PeerPlot(const Common::PlotData& data)
    {
        auto* symbol = new QwtSymbol(QwtSymbol::Ellipse);
        symbol->setSize(5);
        symbol->setBrush(QColor(0, 0, 0, 100));
        symbol->setPen(QColor(255, 255, 255, 0), 0, Qt::SolidLine);
        curve->setSymbol(symbol);
        curve->setPen(QPen(QBrush(QColor(50, 50, 50)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        curve->setSamples(data.xData(), data.yData());
        curve->attach(&plot);
        plot.resize(kWidth, kHeight);
        plot.show();
    }
};

void compare(int points, int runs)
{
    Common::PlotData data;
    fillRun(data, points);
    Common::PlotModel model(&data);
    Common::BindedPlot ours(true);
    ours.setModel(&model);
    ours.plotWidget()->resize(kWidth, kHeight);
    ours.plotWidget()->show();

    Common::PlotData empty;
    Common::PlotModel emptyModel(&empty);
    Common::BindedPlot floorPlot(true);
    floorPlot.setModel(&emptyModel);
    floorPlot.plotWidget()->resize(kWidth, kHeight);
    floorPlot.plotWidget()->show();

    PeerPlot peer(data);
    QCoreApplication::processEvents();

    // A point rewritten in place: the whole curve is decimated and drawn
    // again, as after a load or a change of scales.
    const double oursMs = medianMs(runs, [&] {
        data.setY(0, data.y(0));
        ours.replot();
        (void)ours.pixmap();
    });
    const double floorMs = medianMs(runs, [&] {
        floorPlot.replot();
        (void)floorPlot.pixmap();
    });
    const double peerMs = medianMs(std::max(1, runs / 4), [&] {
        peer.curve->setSamples(data.xData(), data.yData());
        peer.plot.replot();
        (void)peer.plot.grab();
    });
    std::printf("%8d points, %dx%d time plot redraw: ours %.1f ms, floor (empty plot) %.1f ms, "
                "peer (Qwt, every point) %.1f ms, peer/ours %.1fx\n",
                points, kWidth, kHeight, oursMs, floorMs, peerMs, peerMs / oursMs);
}

// A run shown on a time plot with the gauge page's 1000 ms refresh while
// nothing happens: the share of a core the process spends (std::clock is
// process CPU time here, on Linux) and its longest stall, the most a 10 ms
// probe timer came late.
void atRest(int points, int seconds)
{
    constexpr int kProbeMs = 10;
    Common::PlotData data;
    fillRun(data, points);
    Common::PlotModel model(&data);
    Common::BindedPlot plot(true);
    plot.setModel(&model);
    plot.setRefreshInterval(Common::BindedPlot::kRefreshIntervalMs);
    plot.plotWidget()->resize(kWidth, kHeight);
    plot.plotWidget()->show();
    // The first drawing is the load's, not rest.
    plot.replot();
    (void)plot.pixmap();
    QCoreApplication::processEvents();

    QEventLoop loop;
    QElapsedTimer sinceProbe;
    qint64 longestGapMs = 0;
    QTimer probe;
    probe.setInterval(kProbeMs);
    QObject::connect(&probe, &QTimer::timeout, [&] { longestGapMs = std::max(longestGapMs, sinceProbe.restart()); });
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    const auto* curve = dynamic_cast<const Common::Widgets::DecimatingCurve*>(plot.plotWidget()->curve());
    const quint64 decimatedBefore = curve ? curve->decimatedPoints() : 0;
    QElapsedTimer wall;
    const std::clock_t cpuStart = std::clock();
    wall.start();
    sinceProbe.start();
    probe.start();
    loop.exec();
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::printf("%8d points shown at rest for %d s (1000 ms refresh): %.1f%% of a core, longest stall %lld ms, "
                "%llu points decimated\n",
                points, seconds, 100.0 * cpuMs / static_cast<double>(wall.elapsed()),
                std::max<qint64>(0, longestGapMs - kProbeMs),
                static_cast<unsigned long long>(curve ? curve->decimatedPoints() - decimatedBefore : 0));
}

// 1 kHz samples into a run of `points` with the 1 s timed redraw: the share
// of one core that a second of recording costs.
void streaming(int points, int runs)
{
    Common::PlotData data;
    fillRun(data, points);
    Common::PlotModel model(&data);
    Common::BindedPlot plot(true);
    plot.setModel(&model);
    plot.plotWidget()->resize(kWidth, kHeight);
    plot.plotWidget()->show();
    QCoreApplication::processEvents();
    double t = data.size();
    const auto second = [&] {
        for (int i = 0; i < 1000; ++i) {
            data.append(t, std::sin(t / 20000.0));
            t += 1.0;
            model.notifyDataChanged();
        }
        plot.replot();
        (void)plot.pixmap();
    };
    // The first second widens the time scale past the loaded run and draws
    // everything again; the seconds after it draw what they add.
    second();
    const double secondMs = medianMs(runs, second);
    std::printf("1 kHz into %d points, redraw every 1000 ms: %.1f ms per second = %.1f%% of a core\n",
                points, secondMs, secondMs / 10.0);
}

// A burst of changes on a redraw-on-change plot: redraws in one event-loop pass.
void burst()
{
    Common::PlotData data;
    fillRun(data, 100000);
    Common::PlotModel model(&data);
    Common::BindedPlot plot(false);
    plot.setModel(&model);
    plot.plotWidget()->resize(kWidth, kHeight);
    plot.plotWidget()->show();
    QCoreApplication::processEvents();
    int replots = 0;
    struct Counter : QObject
    {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&replots);
    plot.plotWidget()->canvas()->installEventFilter(&counter);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 1000; ++i) {
        data.append(100000 + i, 0.0);
        model.notifyDataChanged();
    }
    QCoreApplication::processEvents();
    std::printf("1000 changes on a redraw-on-change plot of 10^5 points: %.1f ms, %d canvas paint(s)\n",
                timer.nsecsElapsed() / 1e6, replots);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    compare(1000000, runs);
    compare(100000, runs);
    streaming(1000000, std::max(1, runs / 3));
    streaming(10000000, std::max(1, runs / 3));
    burst();
    atRest(0, 5);
    atRest(1000000, 5);
    atRest(10000000, 5);
    return 0;
}
