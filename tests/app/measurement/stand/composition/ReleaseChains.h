#pragma once

#include <string>

#include <rapidcheck.h>

namespace CellChains {

// A close or a new search, the stop ahead of its question, the link kept
// or let go.
rc::Gen<std::string> releaseChain();

} // namespace CellChains
