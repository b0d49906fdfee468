#pragma once

#include "tests/support/LineDeviceSimulator.h"

#include <QByteArray>
#include <QList>
#include <QHash>

class QTimer;

namespace TestSupport {

// A digital force gauge on a line link, speaking its protocol byte for byte:
//   "SW9"  the identification block (no end marker)
//   "SJ"   "MJ"
//   "Se1"  "Me1", then (after "Munit <unit>" when a unit is set) one sample
//          line every samplePeriodMs, cycling through the samples
//   "Se0"  "Me0", and the samples stop
//   "St?"  the interval reply ("SLOW", "FAST", "0.5 s", ...)
//   "SV?"  the list prefix, "MV_LIST_START", the file names, "MV_LIST_STOP"
//   "SV:<name>"  the file's lines; silence for an unknown name
//
//   SimulatedForceGauge gauge(pty);
//   gauge.setIntervalReply("FAST");
//   gauge.addFile("M001.TXT", SimulatedForceGauge::reportFile({"12.5", "13.0"}));
//   gauge.mute("Se0");                              // the gauge ignores "Se0"
//   gauge.mute("SV?", 1);                           // ... the next "SV?" only
//   gauge.loseAnswer("Se0", 3);                     // stops, but "Me0" never arrives
//   gauge.streamUnasked();                          // left streaming by a program gone
//
// Lines outside the protocol are answered from the inherited script.
class SimulatedForceGauge : public LineDeviceSimulator
{
    Q_OBJECT
public:
    static constexpr int kDefaultSamplePeriodMs = 20;

    explicit SimulatedForceGauge(DeviceEndpoint& endpoint, QObject* parent = nullptr);

    void setIdentity(const QList<QByteArray>& lines) { m_identity = lines; }
    void setIntervalReply(const QByteArray& reply) { m_intervalReply = reply; }
    void setSamples(const QList<QByteArray>& lines, int periodMs = kDefaultSamplePeriodMs);
    // Announced when sending starts; empty: no announcement.
    void setUnit(const QByteArray& unit) { m_unit = unit; }
    void addFile(const QByteArray& name, const QList<QByteArray>& lines);
    // Sent before "MV_LIST_START" (status lines such as "MQ...").
    void setListPrefix(const QList<QByteArray>& lines) { m_listPrefix = lines; }
    // The gauge stays silent on this request line: the next `times` times,
    // or always when times is negative.
    void mute(const QByteArray& request, int times = -1) { m_muted.insert(request, times); }
    // The gauge carries out this request, but its answer is lost on the way:
    // the next `times` times, or always when times is negative.
    void loseAnswer(const QByteArray& request, int times = -1) { m_lost.insert(request, times); }
    // Samples flow without a "Se1" (a stream nobody here started), until "Se0".
    void streamUnasked();
    // Replies of several lines go out one line at a time, this many ms apart,
    // as from a slow link.
    void setLineGapMs(int ms) { m_lineGapMs = ms; }

    bool isStreaming() const;
    static QList<QByteArray> defaultIdentity();
    // A measurement file as the gauge stores it: the report line, nine header
    // lines (one "COUNT: n"), the "SMP." line and one TAB-separated line per sample.
    static QList<QByteArray> reportFile(const QList<QByteArray>& samples,
                                        const QByteArray& unit = "N");

protected:
    void respond(const QByteArray& line) override;

private:
    void sendSample();
    static bool consume(QHash<QByteArray, int>& script, const QByteArray& line);
    // The answer, unless it is to be lost.
    void answer(const QByteArray& request, const QByteArray& reply);
    void sendLines(const QList<QByteArray>& lines);

    QList<QByteArray> m_identity;
    QByteArray m_intervalReply = "SLOW";
    QList<QByteArray> m_samples;
    int m_nextSample = 0;
    QByteArray m_unit;
    QList<QByteArray> m_fileNames;
    QList<QList<QByteArray>> m_files;
    QList<QByteArray> m_listPrefix;
    QHash<QByteArray, int> m_muted;
    QHash<QByteArray, int> m_lost;
    int m_lineGapMs = 0;
    QTimer* m_sampleTimer;
};

} // namespace TestSupport
