#pragma once

#include "app/communication/codec/UnitSystem.h"
#include "app/communication/stand/StandResult.h"

#include <QString>

namespace Ryn::Communication {

// Reads a result line "<force> N|lbf|?;<position> mm|in;<distance> mm|in;<time> ms".
// On acceptance fills *out and, when us is given, the line's unit system
// (metric when the position is in mm). A rejected line may leave *out partly
// written.
//
// The line is read in place as Latin-1 bytes, without allocating, since a
// running stand sends hundreds of these a second.
bool StandResultLineParser(const char* line, int size, Stand::StandResult* out, UnitSystem* us);
// The same for text; a character beyond Latin-1 cannot come from the stand,
// and a line holding one is refused.
bool StandResultLineParser(const QString& line, Stand::StandResult* out, UnitSystem* us);

} // namespace Ryn::Communication
