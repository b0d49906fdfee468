#pragma once

#include <QObject>

class QWidget;

namespace Common {

// Keeps the mouse wheel from changing a value the user is not editing: the
// input takes the focus only by click or Tab, turns with the wheel only while
// it has the focus, and otherwise passes the wheel on to what holds it, so a
// page scrolls over it. Owned by the input.
class WheelOnlyWhenFocused : public QObject
{
public:
    explicit WheelOnlyWhenFocused(QWidget* input);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_input;
};

} // namespace Common
