#pragma once

class QBoxLayout;
class QWidget;

namespace Ryn {

// Puts the widget into a new scroll area's own layout (not as its scrolled
// widget) and the scroll area into the box layout; both expand.
void addInScrollArea(QWidget* widget, QBoxLayout* layout);

} // namespace Ryn
