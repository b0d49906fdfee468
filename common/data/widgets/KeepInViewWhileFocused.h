#pragma once

#include <QObject>
#include <QPointer>

class QScrollArea;
class QWidget;

namespace Common {

// Keeps a band of a scroll area's content in view while the keyboard works
// in that content: when Tab, Backtab or a shortcut brings the focus to a
// widget of the content, the area scrolls so the band from the top of
// `first` to the bottom of `last` shows, then so the focused widget shows
// (that one wins when both do not fit). A mouse click scrolls nothing, so
// nothing moves under the pointer. Owned by `first`.
class KeepInViewWhileFocused : public QObject
{
public:
    // `first` and `last` lie in the same scroll area's content, `first` above.
    KeepInViewWhileFocused(QWidget* first, QWidget* last);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* enclosingArea() const;
    void bringIntoView(QScrollArea* area, QWidget* focused) const;

    QPointer<QWidget> m_first;
    QPointer<QWidget> m_last;
};

} // namespace Common
