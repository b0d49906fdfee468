// Result lines per second through the stand's receive path: the command
// engine cutting the bytes into lines, the stand's line handler parsing them
// and the stand device object passing results on.
// Run: bench_stand_lines [lines]   (exit code 1 below 100000 lines/s)
#include "app/communication/stand/NStand.h"
#include "app/communication/stand/StandProtocolMetaTypes.h"
#include "common/communication/links/CInterfaceCommon.h"
#include "common/communication/log/ILogger.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

using namespace Common::Communication;

constexpr int kDefaultLines = 1000000;
// Reads end at a line end, so no line is split between two of them here.
constexpr int kLinesPerRead = 64;
constexpr double kRequiredLinesPerSecond = 100000.0;

// The log is not what is measured.
class NoLogger : public ILogger
{
public:
    void received(const QString&, const QDateTime&, const QByteArray&) override {}
    void sent(const QString&, const QDateTime&, const QByteArray&) override {}
};

// A link whose received bytes are handed in by the benchmark.
class MemoryLink : public CInterfaceCommon
{
public:
    bool open() override
    {
        // Queued, so the state changes only once the event loop runs, after open() has returned. A
        // caller has to process events to see the link become ready.
        QMetaObject::invokeMethod(this, [this] { setState(InterfaceReady); },
                                  Qt::QueuedConnection);
        return true;
    }
    bool write(const QByteArray&) override { return true; }
    // Empties the buffer while handing it over, so no byte is read twice.
    QByteArray readAll() override { return std::exchange(m_input, QByteArray()); }
    bool close() override
    {
        setState(InterfaceClosed);
        return true;
    }
    void discardInput() override { m_input.clear(); }
    QString description() const override { return QStringLiteral("memory"); }
    ISerialInterfaceSettings* serialSettings() override { return nullptr; }
    int interfaceType() const override { return Serial; }
    ConnectionInfo connectionInfo() const override { return ConnectionInfo(); }

    void receive(const QByteArray& bytes)
    {
        // Appended, not assigned, so bytes that nobody has read yet are kept.
        m_input += bytes;
        emit readyRead();
    }

private:
    QByteArray m_input;
};

// Makes the lines numbered first to first + count - 1; the number also serves as the time in ms.
QByteArray block(int first, int count)
{
    QByteArray bytes;
    for (int i = first; i < first + count; ++i) {
        const bool imperial = (i / 1000) % 2;
        bytes += QByteArray::number(i % 500) + (imperial ? ".25 lbf;" : ".25 N;")
            + QByteArray::number(i % 300) + (imperial ? ".125 in;" : ".125 mm;") + "0.5 "
            + (imperial ? "in;" : "mm;") + QByteArray::number(i) + " ms\r\n";
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Ryn::Communication::Stand::registerStandProtocolMetaTypes();
    // An argument that is not a number gives 0: nothing is sent, and the exit code is 1.
    const int lines = argc > 1 ? QByteArray(argv[1]).toInt() : kDefaultLines;

    NoLogger logger;
    Ryn::Communication::NStand stand(logger);
    auto* link = new MemoryLink;
    bool connected = false;
    // Connected before the link is attached, so that the change to state 1 cannot be missed.
    QObject::connect(stand.engineTarget(), &AbstractTarget::connectionStateChanged,
                     [&connected](int state, int) { connected = state == 1; });
    stand.engineTarget()->attachInterface(link);
    QElapsedTimer wait;
    wait.start();
    // Events must be processed here because the link reports itself ready through a queued call.
    // After 5 s without a connection the bench gives up with exit code 2.
    while (!connected && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!connected) {
        std::fprintf(stderr, "the memory link did not connect\n");
        return 2;
    }

    // Counting starts once the link is up, so nothing from the connecting phase is included.
    int results = 0;
    int unitChanges = 0;
    QObject::connect(&stand, &Ryn::Communication::NStand::resultReceived, [&results] { ++results; });
    QObject::connect(&stand, &Ryn::Communication::NStand::unitSystemChanged,
                     [&unitChanges] { ++unitChanges; });

    // The bytes are made beforehand, so only the receive path is timed.
    QList<QByteArray> reads;
    // The last read takes what is left: 1000 lines make 15 reads of 64 and one of 40.
    for (int first = 0; first < lines; first += kLinesPerRead)
        reads.append(block(first, qMin(kLinesPerRead, lines - first)));
    QElapsedTimer timer;
    timer.start();
    // Results have to arrive within these calls. No events are processed between here and the
    // check of the count, so a result delivered through a queued connection would be taken as
    // lost.
    for (const QByteArray& bytes : qAsConst(reads))
        link->receive(bytes);
    const double seconds = timer.nsecsElapsed() / 1e9;

    const double rate = lines / seconds;
    std::printf("%d lines in %.3f s: %.0f lines/s (%d results, %d unit changes)\n", lines, seconds,
                rate, results, unitChanges);
    // Checked before the rate, so a fast pass that drops lines cannot succeed.
    if (results != lines) {
        std::fprintf(stderr, "lost results: %d of %d\n", lines - results, lines);
        return 1;
    }
    return rate >= kRequiredLinesPerSecond ? 0 : 1;
}
