// The command engine cutting a received byte stream into lines, with a stand
// or gauge command in flight and the stand's or the gauge's line handler
// behind it.
//
// Input: byte 0 picks the device (bit 0: gauge) and the command in flight
// (bits 1-3, 0 for none); byte 1 is the size of each read (1-256); the rest is
// the stream, handed to the engine one read at a time.
#include "fuzz/FuzzSupport.h"

#include "app/communication/forcegauge/CommandQueryFreqFG.h"
#include "app/communication/forcegauge/CommandSdReadFile.h"
#include "app/communication/forcegauge/CommandSe0.h"
#include "app/communication/forcegauge/ForceGaugeLineHandler.h"
#include "app/communication/forcegauge/SdFileList.h"
#include "app/communication/stand/CommandDevInfoStand.h"
#include "app/communication/stand/CommandEchoStand.h"
#include "app/communication/stand/CommandGetFroce.h"
#include "app/communication/stand/CommandGetInt.h"
#include "app/communication/stand/CommandGetStr.h"
#include "app/communication/stand/CommandSetConfig.h"
#include "app/communication/stand/StandLineHandler.h"
#include "common/communication/commands/ILineHandler.h"
#include "common/communication/engine/CommandEngine.h"
#include "common/communication/links/CInterface.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

using namespace Common::Communication;
using namespace Ryn::Communication;

namespace {

// A link whose received bytes are whatever the harness puts there.
class FuzzLink : public CInterface
{
public:
    bool open() override { return true; }
    bool write(const QByteArray&) override { return true; }
    QByteArray readAll() override
    {
        QByteArray bytes;
        bytes.swap(pending);
        return bytes;
    }
    bool close() override { return true; }
    void discardInput() override { pending.clear(); }
    QString description() const override { return QStringLiteral("fuzz"); }
    ISerialInterfaceSettings* serialSettings() override { return nullptr; }
    int interfaceType() const override { return Serial; }
    ConnectionInfo connectionInfo() const override { return {}; }

    QByteArray pending;
};

// Checks each line the engine cut before the device's handler gets it.
class CheckedLines : public ILineHandler
{
public:
    CheckedLines(ILineHandler& handler, int readSize) : m_handler(handler), m_readSize(readSize) {}
    void handleLine(const QByteArray& line) override
    {
        FUZZ_CHECK(!line.contains("\r\n"));
        FUZZ_CHECK(line.size() <= CommandEngine::kMaxIncompleteLineBytes + m_readSize);
        m_handler.handleLine(line);
    }

private:
    ILineHandler& m_handler;
    int m_readSize;
};

void checkResult(const Stand::StandResult& result)
{
    FUZZ_CHECK(!result.force || std::isfinite(result.force->value));
    FUZZ_CHECK(std::isfinite(result.position.value));
    FUZZ_CHECK(std::isfinite(result.distance.value));
}

Command* standCommand(int which)
{
    switch (which) {
    case 1: return new CommandGetInt;
    case 2: return new CommandGetStr;
    case 3: return new CommandGetFroce;
    case 4: return new CommandDevInfoStand;
    case 5: return new CommandSetConfig(true, 100);
    case 6: return new CommandEchoStand;
    default: return nullptr;
    }
}

Command* gaugeCommand(int which)
{
    switch (which) {
    case 1: return new CommandQueryFreqFG;
    case 2: return new CommandSdReadFile("DATA0001.TXT");
    case 3: return new SdFileList;
    case 4: return new CommandSe0;
    default: return nullptr;
    }
}

// The number a "COUNT: n" line of the file header announces, if it reads.
std::optional<int> announcedCount(const QList<QByteArray>& header)
{
    std::optional<int> count;
    for (const QByteArray& line : header) {
        const QList<QByteArray> parts = line.split(':');
        bool ok = false;
        const int n = parts.size() == 2 ? parts.at(1).trimmed().toInt(&ok) : 0;
        if (line.contains("COUNT") && ok)
            count = n;
    }
    return count;
}

// A read still running past its header has a count it can reach and has not
// reached it yet; otherwise it would take lines for ever.
void checkSdRead(const CommandSdReadFile& read)
{
    const QList<QByteArray> lines = read.lines();
    int report = 0;
    while (report < lines.size() && !lines.at(report).contains("*** STATS REPORT ***"))
        ++report;
    const int dataStart = report + 1 + CommandSdReadFile::kHeaderLines;
    if (read.isFinished() || dataStart > lines.size())
        return;
    const std::optional<int> count = announcedCount(lines.mid(report + 1, CommandSdReadFile::kHeaderLines));
    FUZZ_CHECK(count && *count >= 1);
    FUZZ_CHECK(lines.size() - dataStart < *count);
}

void checkCommand(Command* command)
{
    if (!command)
        return;
    const bool succeeded = command->isFinished() && command->status() == 1;
    if (auto* freq = qobject_cast<CommandQueryFreqFG*>(command); freq && succeeded)
        FUZZ_CHECK(freq->interval() >= 1);
    if (auto* read = qobject_cast<CommandSdReadFile*>(command))
        checkSdRead(*read);
    if (auto* force = qobject_cast<CommandGetFroce*>(command); force && force->value().isValid())
        FUZZ_CHECK(std::isfinite(force->value().toDouble()));
}

} // namespace

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const bool gauge = data[0] & 1;
    const int which = (data[0] >> 1) & 7;
    const int readSize = data[1] + 1;
    const QByteArray stream(reinterpret_cast<const char*>(data) + 2, int(size) - 2);

    CommandEngine engine;
    auto* link = new FuzzLink;
    engine.setInterface(link, true);

    StandLineHandler standLines;
    QObject::connect(&standLines, &StandLineHandler::resultReceived,
                     [](const Stand::StandResult& result, UnitSystem) { checkResult(result); });
    QObject::connect(&standLines, &StandLineHandler::testEndPeak, &checkResult);
    ForceGaugeLineHandler gaugeLines;
    QObject::connect(&gaugeLines, &ForceGaugeLineHandler::measurement,
                     [](double value) { FUZZ_CHECK(std::isfinite(value)); });
    CheckedLines lines(gauge ? static_cast<ILineHandler&>(gaugeLines) : standLines, readSize);
    engine.setLineHandler(&lines);

    Command* command = gauge ? gaugeCommand(which) : standCommand(which);
    if (command) {
        bool accepted = false;
        engine.send(command, &accepted);
        FUZZ_CHECK(accepted);
    }
    for (int at = 0; at < stream.size(); at += readSize) {
        link->pending = stream.mid(at, readSize);
        engine.onIfaceReadyRead();
        checkCommand(command);
    }
    return 0;
}
