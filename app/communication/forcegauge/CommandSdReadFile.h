#pragma once

#include "common/communication/commands/Command.h"

#include <QList>

namespace Ryn::Communication {

class SdReadControl;

// Reads one file from the gauge's SD card: "SV:" and the name. The file has
// no end marker; its "*** STATS REPORT ***" header, ten lines after the report
// line, announces the number of data lines in its "COUNT" line, and the
// command ends after that many data lines. A header whose count does not read,
// is negative or is missing fails the read. Every line is kept, unparsed.
// A read watched by a control reports its progress there; once called off it
// keeps no more lines, still takes the rest of the file (the gauge cannot be
// told to stop) and then fails, and silence ends it without asking again.
class CommandSdReadFile : public Common::Communication::Command
{
    Q_OBJECT
public:
    static constexpr int kHeaderLines = 10;
    // Lines between two progress reports.
    static constexpr int kProgressStep = 64;

    enum Phase : int {
        WaitingForReport = 0,
        ReadingHeader = 1,
        ReadingData = 2,
    };

    explicit CommandSdReadFile(const QByteArray& fileName, QObject* parent = nullptr);
    CommandSdReadFile(const QByteArray& fileName, SdReadControl& control, int ticket,
                      QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;
    // Once the report has begun, a long file keeps the command alive while
    // its lines arrive.
    bool extendTimeout() override { return m_phase != WaitingForReport; }
    // A repeated request is answered by the whole file again.
    void beforeResend() override;
    bool resendsOnSilence() const override { return !isCalledOff(); }

    QList<QByteArray> lines() const { return m_lines; }
    QByteArray fileName() const { return m_fileName; }

private:
    void readHeaderLine(const QByteArray& line);
    void readDataLine();
    bool isCalledOff() const;
    // Ends the file: a read called off fails, having nothing to give.
    void complete();
    void reportProgress();

    QByteArray m_fileName;
    int m_phase = WaitingForReport;
    int m_expectedDataLines = 0;
    int m_dataLinesRead = 0;
    int m_headerLinesRead = 0;
    QList<QByteArray> m_lines;
    bool m_countAnnounced = false;
    SdReadControl* m_control = nullptr;
    int m_ticket = 0;
    bool m_calledOff = false;
    int m_linesReceived = 0;
    int m_linesExpected = -1;
};

} // namespace Ryn::Communication
