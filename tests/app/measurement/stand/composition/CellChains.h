#pragma once

#include <string>

#include <rapidcheck.h>

// Chains that lead the random stand sessions into cells of the controller's
// tables that single steps seldom meet: a force stop while the manual
// stream starts, listens, is doubted or ends; the manual page shown again
// over a doubted stream; a run that ends while it is stopped, paused, reset
// or resumed; a reset cut by the link or by the run's end; a target on its
// way met by homing, a refused stop, a run or the firmware page; a close or
// a new search (the stop ahead of its question, then the link kept or let
// go). Each from a connected stand. The cells a run visited are printed at its end (TableCells.h).
namespace CellChains {

rc::Gen<std::string> chains();

} // namespace CellChains
