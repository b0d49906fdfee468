#pragma once

class QBoxLayout;
class QScrollArea;
class QWidget;

namespace Ryn {

// Puts the widget into a new scroll area's own layout (not as its scrolled
// widget) and the scroll area into the box layout; both expand. Returns the
// scroll area.
QScrollArea* addInScrollArea(QWidget* widget, QBoxLayout* layout);

// A scroll area that scrolls the content up and down only: it stays as wide
// as the content needs (and its bar), so nothing is cut at the side.
QScrollArea* verticalScrollArea(QWidget* content, QWidget* parent);

} // namespace Ryn
