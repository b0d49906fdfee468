#pragma once

#include <string>

#include <rapidcheck.h>

namespace CellChains {

// A program's run stopped, paused, resumed, reset, force-stopped or let go
// while the stand ends it, or its answers come late.
rc::Gen<std::string> runChain();

} // namespace CellChains
