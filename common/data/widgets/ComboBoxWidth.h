#pragma once

class QComboBox;

namespace Common {

// Makes the box at least as wide as its longest entry needs under the
// current style and font, so the chosen entry is never cut; call again when
// the entries' texts change (a language switch).
void fitComboBoxToEntries(QComboBox& box);

} // namespace Common
