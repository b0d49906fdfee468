#pragma once

#include <string>

#include <rapidcheck.h>

namespace CellChains {

// A target or homing on its way, met by homing, a refused stop, a run, the
// firmware page, the link's end (its late answers met by the next link's
// opening); or a program's start over a crosshead the page takes for moving.
rc::Gen<std::string> motionChain();

} // namespace CellChains
