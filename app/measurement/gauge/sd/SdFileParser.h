#pragma once

#include "app/measurement/gauge/sd/ParsingInfo.h"
#include "app/measurement/gauge/sd/SdFileData.h"

#include <QByteArrayList>

#include <optional>

namespace Ryn::Fg::Sd {

// A gauge file as lines without terminators: header lines up to the line
// that begins with "SMP.", then one "<n>\t<value>[\t...]" line per sample.
// No value when a line cannot be used.
std::optional<SdFileData> parseSdFile(const QByteArrayList& lines);

// One header line: "TIME", "MODE" and "UNIT" lines must be "<key...>:<value>"
// and fill the info; any other line is accepted and ignored.
bool s_handleHeaderLine(const QByteArray& line, ParsingInfo& info);

// Seconds as the gauge writes them ("0.1", "1.005") to whole milliseconds,
// from the decimal digits themselves, so that a value with up to three
// decimals is exact and a longer one is truncated ("0.0255" gives 25). No
// value for a text that is no number, a negative time or one beyond 32 bits.
std::optional<int> secondsTextToMs(const QByteArray& text);

} // namespace Ryn::Fg::Sd
