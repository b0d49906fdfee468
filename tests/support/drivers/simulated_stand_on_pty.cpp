// A simulated stand on a pseudo-terminal, for trying the program by hand.
//
//   simulated_stand_on_pty [--travel MS] [--run-length N] [--control FIFO] > wire.log
//
// Prints "PTY /dev/pts/N" first; point the program at that terminal (bind it
// over a real port's name in a private mount namespace). Every line is
// logged with the wall clock in ms: "RX" what the stand received (with the
// crosshead's place then), "TX" what it sent, "POS" the crosshead every
// 50 ms while it moves and once when it comes to rest.
//
// Lines written to the control FIFO change the stand's behaviour:
//   lose NAME          carry out the next NAME command, lose its answer
//   refuse NAME ERR    refuse the next NAME command with ERR ("E5 (...)")
//   ignore NAME        neither carry out nor answer the next NAME command
//   late NAME MS       carry out the next NAME command, answer it MS late
//   behind NAME MS ERR refuse the next NAME command with ERR, MS late, out of
//                      its turn (behind the answers to later commands)
//   ponder NAME MS     carry out the next NAME command, answer it MS late; a
//                      refusal out of its turn goes out ahead of it
//   restartstream      a manual stream starts again, its clock from zero
//   silent | awake     stop / resume answering (commands are carried out)
//   delay MS           every answer this late
//   end                the run ends now ("TEST END")
//   travel MS          every move takes MS
//   runlength N        the next run sends N lines
//   clear              forget the fates given above
//   mark TEXT...       a line in the log, with the crosshead's place
#include "tests/support/PtyPair.h"
#include "tests/support/SimulatedStand.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

using TestSupport::SimulatedStand;

void log(const QByteArray& kind, const QByteArray& text)
{
    std::printf("%lld %s %s\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()),
                kind.constData(), text.constData());
    std::fflush(stdout);
}

QByteArray place(const SimulatedStand& stand)
{
    return "pos=" + QByteArray::number(stand.crossheadPosition(), 'f', 2)
        + (stand.isMoving() ? " moving:" + stand.movingFor() : QByteArray(" rest"));
}

// The pty that logs what the stand sends.
class LoggedPty : public TestSupport::PtyPair
{
public:
    bool write(const QByteArray& data) override
    {
        for (const QByteArray& line : data.split('\n')) {
            const QByteArray text = line.trimmed();
            if (!text.isEmpty())
                log("TX", text);
        }
        return PtyPair::write(data);
    }
};

void obey(SimulatedStand& stand, const QByteArray& command)
{
    const QList<QByteArray> words = command.simplified().split(' ');
    const QByteArray verb = words.value(0);
    const QByteArray name = words.value(1);
    bool understood = true;
    if (verb == "lose" && !name.isEmpty())
        stand.loseNextNamed(name);
    else if (verb == "refuse" && words.size() > 2)
        stand.refuseNextNamed(name, words.mid(2).join(' '));
    else if (verb == "ignore" && !name.isEmpty())
        stand.refuseNextNamed(name, {});
    else if (verb == "late" && words.size() == 3)
        stand.delayNextNamed(name, words.at(2).toInt());
    else if (verb == "behind" && words.size() > 3)
        stand.refuseBehindNextNamed(name, words.mid(3).join(' '), words.at(2).toInt());
    else if (verb == "ponder" && words.size() == 3)
        stand.ponderNextNamed(name, words.at(2).toInt());
    else if (verb == "restartstream" && stand.isStreaming() && !stand.isRunning())
        stand.streamUnasked(qMax<quint32>(stand.sendingInterval(), 1));
    else if (verb == "silent" || verb == "awake")
        stand.setAnswering(verb == "awake");
    else if (verb == "delay")
        stand.setAnswerDelayMs(name.toInt());
    else if (verb == "end")
        stand.endRunNow();
    else if (verb == "travel")
        stand.setTravelMs(name.toInt());
    else if (verb == "runlength")
        stand.setRunLength(name.toInt());
    else if (verb == "clear")
        stand.clearNamedFates();
    else
        understood = verb == "mark";
    log(understood ? "CTL" : "CTL?", command.simplified() + ' ' + place(stand));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    auto option = [&args](const QString& name, const QString& fallback) {
        const int at = args.indexOf(name);
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };

    LoggedPty pty;
    if (!pty.isValid()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    SimulatedStand stand(pty);
    stand.setTravelMs(option("--travel", "6000").toInt());
    stand.setRunLength(option("--run-length", "400").toInt());
    for (int profile = 1; profile <= 3; ++profile) {
        const QByteArray name = "Pr" + QByteArray::number(profile);
        stand.storeProfile('P', profile, name + ",M,0,100,20,50,D,N");
        stand.storeProfile('C', profile, name + ",M,0,100,100,20,50,D,N,N,0,0,C,0,5");
        stand.storeProfile('S', profile, name + ",M,0,1,1,N,N");
        stand.storeStep('S', profile, 1, "0,100,10,D,2");
        stand.storeProfile('A', profile, name + ",M,0,1,1,N,N");
        stand.storeStep('A', profile, 1, "100,D,U,5");
    }
    QObject::connect(&stand, &SimulatedStand::lineReceived, &stand,
                     [&stand](const QByteArray& line) { log("RX", line + "  " + place(stand)); });

    // The crosshead while it moves, and where it came to rest.
    QTimer sampler;
    bool wasMoving = false;
    QObject::connect(&sampler, &QTimer::timeout, &stand, [&stand, &wasMoving] {
        const bool moving = stand.isMoving();
        if (moving || wasMoving)
            log("POS", place(stand));
        wasMoving = moving;
    });
    sampler.start(50);

    std::printf("PTY %s\n", qPrintable(pty.slavePath()));
    std::fflush(stdout);

    const QString fifo = option("--control", {});
    QByteArray pending;
    if (!fifo.isEmpty()) {
        // Read-write, so that the FIFO never reports an end when a writer closes.
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDWR | O_NONBLOCK);
        if (fd < 0) {
            std::fprintf(stderr, "cannot open %s\n", qPrintable(fifo));
            return 1;
        }
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, &app);
        QObject::connect(notifier, &QSocketNotifier::activated, &stand, [fd, &pending, &stand] {
            char buffer[512];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                pending.append(buffer, int(n));
            int end;
            while ((end = pending.indexOf('\n')) >= 0) {
                const QByteArray command = pending.left(end).trimmed();
                pending.remove(0, end + 1);
                if (!command.isEmpty())
                    obey(stand, command);
            }
        });
    }
    return app.exec();
}
