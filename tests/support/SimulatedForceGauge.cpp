/*
 * Answers a gauge's text commands line by line and, while streaming, sends samples from a
 * repeating timer. respond() first consults the m_muted script, then picks the reply:
 * acknowledgements go through answer(), which can lose them, and multi-line replies through
 * sendLines(), which can spread them over time. The sample timer is itself the streaming state, so
 * starting or stopping it is what changes isStreaming().
 */
#include "tests/support/SimulatedForceGauge.h"

#include <QTimer>

namespace TestSupport {

SimulatedForceGauge::SimulatedForceGauge(DeviceEndpoint& endpoint, QObject* parent)
    : LineDeviceSimulator(endpoint, parent), m_identity(defaultIdentity()),
      m_samples({"12.5"}), m_sampleTimer(new QTimer(this))
{
    m_sampleTimer->setInterval(kDefaultSamplePeriodMs);
    connect(m_sampleTimer, &QTimer::timeout, this, &SimulatedForceGauge::sendSample);
}

void SimulatedForceGauge::setSamples(const QList<QByteArray>& lines, int periodMs)
{
    m_samples = lines;
    m_nextSample = 0;
    m_sampleTimer->setInterval(periodMs);
}

void SimulatedForceGauge::addFile(const QByteArray& name, const QList<QByteArray>& lines)
{
    // Names and contents share an index, so both lists must grow together; with a repeated name,
    // the first file is served.
    m_fileNames.append(name);
    m_files.append(lines);
}

bool SimulatedForceGauge::isStreaming() const
{
    return m_sampleTimer->isActive();
}

QList<QByteArray> SimulatedForceGauge::defaultIdentity()
{
    return {"FORCE GAUGE", "SN: 20417", "2024-03-18", "1.07", "P:9600,N,100", "FG", "FG-500",
            "F:2.13"};
}

QList<QByteArray> SimulatedForceGauge::reportFile(const QList<QByteArray>& samples,
                                                  const QByteArray& unit)
{
    QList<QByteArray> lines{"*** STATS REPORT ***",
                            "DATE: 2024-05-02",
                            "TIME: 0.1 s",
                            "MODE: AUTO",
                            "UNIT: " + unit,
                            "COUNT: " + QByteArray::number(samples.size()),
                            "MAX: 0",
                            "MIN: 0",
                            "AVG: 0",
                            "",
                            "SMP.\tVALUE"};
    for (int i = 0; i < samples.size(); ++i)
        lines.append(QByteArray::number(i + 1) + '\t' + samples.at(i));
    return lines;
}

void SimulatedForceGauge::streamUnasked()
{
    m_sampleTimer->start();
}

void SimulatedForceGauge::respond(const QByteArray& line)
{
    // A muted command has no effect at all, whereas a lost one still acts and only its
    // acknowledgement is withheld.
    if (consume(m_muted, line))
        return;
    if (line == "SW9") {
        sendLines(m_identity);
    } else if (line == "SJ") {
        answer(line, "MJ");
    } else if (line == "Se1") {
        answer(line, "Me1");
        if (!m_unit.isEmpty())
            sendLine("Munit " + m_unit);
        m_sampleTimer->start();
    } else if (line == "Se0") {
        // Stopped before the reply, so no sample follows the acknowledgement.
        m_sampleTimer->stop();
        answer(line, "Me0");
    } else if (line == "St?") {
        sendLine(m_intervalReply);
    } else if (line == "SV?") {
        sendLines(m_listPrefix + QList<QByteArray>{"MV_LIST_START"} + m_fileNames
                  + QList<QByteArray>{"MV_LIST_STOP"});
    } else if (line.startsWith("SV:")) {
        // "SV:A" asks for the file named "A"; a name not in the list gets no reply.
        const int index = m_fileNames.indexOf(line.mid(3));
        if (index >= 0)
            sendLines(m_files.at(index));
    } else {
        LineDeviceSimulator::respond(line);
    }
}

bool SimulatedForceGauge::consume(QHash<QByteArray, int>& script, const QByteArray& line)
{
    auto it = script.find(line);
    if (it == script.end())
        return false;
    // A positive count is used up: 2 matches twice, then the entry is erased. Zero or less matches
    // every time.
    if (*it > 0 && --*it == 0)
        script.erase(it);
    return true;
}

void SimulatedForceGauge::answer(const QByteArray& request, const QByteArray& reply)
{
    if (!consume(m_lost, request))
        sendLine(reply);
}

void SimulatedForceGauge::sendLines(const QList<QByteArray>& lines)
{
    Reply reply = Reply::lines(lines);
    if (m_lineGapMs <= 0 || lines.size() < 2) {
        send(reply);
        return;
    }
    QList<int> cuts;
    int offset = 0;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        // Each cut falls after a line's text plus two bytes for its ending: "FG" and "FG-500"
        // before a last line give cuts at 4 and 12.
        offset += lines.at(i).size() + 2;
        cuts.append(offset);
    }
    setGapMs(m_lineGapMs);
    send(reply.splitAt(cuts));
}

void SimulatedForceGauge::sendSample()
{
    if (m_samples.isEmpty())
        return;
    sendLine(m_samples.at(m_nextSample));
    // Wraps to the first sample, so the list repeats for as long as the timer runs.
    m_nextSample = (m_nextSample + 1) % m_samples.size();
}

} // namespace TestSupport
