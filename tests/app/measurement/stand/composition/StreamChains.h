#pragma once

#include <string>

#include <rapidcheck.h>

namespace CellChains {

// The manual stream's start and end met by a force stop, the page left or
// shown again, the link let go or lost; a start withdrawn and ended another way.
rc::Gen<std::string> streamChain();
rc::Gen<std::string> withdrawnStartChain();

} // namespace CellChains
