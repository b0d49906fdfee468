#pragma once

class QWidget;

namespace Common {

// Moves the widget so that its size hint lies centred in the parent's
// geometry; usable before the widget is shown.
void centerOverParent(QWidget* widget, const QWidget* parent);

} // namespace Common
