#pragma once

class QWidget;

namespace Common {

// Moves the widget so that its size hint lies centred in the parent's
// geometry, inside the parent's screen where it fits; usable before the
// widget is shown. Whenever the widget takes another size, as a message box
// does once shown, it is centred again.
void centerOverParent(QWidget* widget, const QWidget* parent);

} // namespace Common
