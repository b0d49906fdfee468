#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

namespace Common {

// Keeps a scroll area that scrolls only up and down as wide as its content
// needs, with its bar and frame, whenever the content's layout changes, so
// nothing in it is squeezed or cut at the side. Owned by the area.
class ScrollAreaContentWidth : public QObject
{
public:
    ScrollAreaContentWidth(QScrollArea* area, QWidget* content);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QScrollArea* m_area;
    QWidget* m_content;
};

} // namespace Common
