#pragma once

#include "common/communication/commands/Command.h"

#include <QList>

namespace Ryn::Communication {

// Reads one file from the gauge's SD card: "SV:" and the name. The file has
// no end marker; its "*** STATS REPORT ***" header, ten lines after the report
// line, announces the number of data lines in its "COUNT" line, and the
// command ends after that many data lines. A header whose count does not read,
// is negative or is missing fails the read. Every line is kept, unparsed.
class CommandSdReadFile : public Common::Communication::Command
{
    Q_OBJECT
public:
    static constexpr int kHeaderLines = 10;

    enum Phase : int {
        WaitingForReport = 0,
        ReadingHeader = 1,
        ReadingData = 2,
    };

    explicit CommandSdReadFile(const QByteArray& fileName, QObject* parent = nullptr);

    bool handleLine(const QByteArray& line) override;
    QByteArray request() const override;
    // Once the report has begun, a long file keeps the command alive while
    // its lines arrive.
    bool extendTimeout() override { return m_phase != WaitingForReport; }
    // A repeated request is answered by the whole file again.
    void beforeResend() override;

    QList<QByteArray> lines() const { return m_lines; }
    QByteArray fileName() const { return m_fileName; }

private:
    void readHeaderLine(const QByteArray& line);

    QByteArray m_fileName;
    int m_phase = WaitingForReport;
    int m_expectedDataLines = 0;
    int m_dataLinesRead = 0;
    int m_headerLinesRead = 0;
    QList<QByteArray> m_lines;
    bool m_countAnnounced = false;
};

} // namespace Ryn::Communication
