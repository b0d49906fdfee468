// Lines from the stand: result lines, error replies and the replies of each
// stand query. Input: lines separated by "\n" (a "\r" before it is kept, as
// a stand padding its line would send it).
#include "fuzz/FuzzSupport.h"

#include "app/communication/stand/CommandDevInfoStand.h"
#include "app/communication/stand/CommandEchoStand.h"
#include "app/communication/stand/CommandGetFroce.h"
#include "app/communication/stand/CommandGetInt.h"
#include "app/communication/stand/CommandGetStr.h"
#include "app/communication/stand/CommandSetConfig.h"
#include "app/communication/stand/ErrorMessages.h"
#include "app/communication/stand/LineText.h"
#include "app/communication/stand/StandResultLineParser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using namespace Ryn::Communication;

namespace {

// A line the parser refuses ends the check at once; only an accepted one has to meet the
// conditions below.
void checkResultLine(const QByteArray& line)
{
    Stand::StandResult result;
    // Starts as Unknown, so a parser that accepts a line without setting the unit system fails the
    // first check.
    UnitSystem us = UnitSystem::Unknown;
    if (!StandResultLineParser(Stand::latin1Text(line), &result, &us))
        return;
    FUZZ_CHECK(us == UnitSystem::Metric || us == UnitSystem::Imperial);
    // The force may be absent and then passes; position and distance have to be finite in every
    // accepted line.
    FUZZ_CHECK(!result.force || std::isfinite(result.force->value));
    FUZZ_CHECK(std::isfinite(result.position.value));
    FUZZ_CHECK(std::isfinite(result.distance.value));
}

// Looks only at commands that finished with status 1; one still waiting or ended with another
// status is skipped. The casts give null for other command types, so each check applies to its own
// type alone.
void checkCommand(const Common::Communication::Command& command)
{
    if (!command.isFinished() || command.status() != 1)
        return;
    if (auto* force = qobject_cast<const CommandGetFroce*>(&command); force && force->value().isValid())
        FUZZ_CHECK(std::isfinite(force->value().toDouble()));
    if (auto* info = qobject_cast<const CommandDevInfoStand*>(&command)) {
        const Ryn::StandInfo limits = info->standInfo();
        // The comparison is exact: a travel merely close to one of the two constants fails.
        FUZZ_CHECK(limits.travelMm == CommandDevInfoStand::kSmallTravelMm
                   || limits.travelMm == CommandDevInfoStand::kLargeTravelMm);
    }
}

} // namespace

FUZZ_SET_UP_ONCE()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // split() gives at least one entry, so empty input still sends one empty line through
    // everything below, and a closing "\n" adds an empty last line.
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\n');

    // Made anew for each input: what a command gathers carries over from line to line, but not
    // into the next input.
    std::vector<std::unique_ptr<Common::Communication::Command>> commands;
    commands.emplace_back(new CommandGetInt);
    commands.emplace_back(new CommandGetStr);
    commands.emplace_back(new CommandGetFroce);
    commands.emplace_back(new CommandDevInfoStand);
    commands.emplace_back(new CommandSetConfig(false, 50));
    commands.emplace_back(new CommandEchoStand);

    for (const QByteArray& line : lines) {
        checkResultLine(line);
        // The result is dropped; the call is made so that any line at all passes through it.
        Ryn::ErrorMessages::typeFromReply(line);
        for (const auto& command : commands) {
            // A finished command gets no more lines but is still checked. One that finishes on the
            // second of three lines is not handed the third, yet its value is looked at again
            // after it.
            if (!command->isFinished())
                command->handleLine(line);
            checkCommand(*command);
        }
    }
    return 0;
}
