#include "app/shell/ScrollArea.h"

#include "common/data/widgets/ScrollAreaContentWidth.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Ryn {

namespace {

constexpr int kScrollAreaMinimumWidth = 300;

} // namespace

QScrollArea* addInScrollArea(QWidget* widget, QBoxLayout* layout)
{
    auto* scrollArea = new QScrollArea;
    // A frame around the widget, which it lays out itself: nothing to scroll
    // and no stop of its own for Tab.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* inner = new QVBoxLayout(scrollArea);
    inner->addWidget(widget, 0, Qt::Alignment());
    layout->addWidget(scrollArea, 0, Qt::Alignment());
    scrollArea->setMinimumWidth(kScrollAreaMinimumWidth);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return scrollArea;
}

QScrollArea* verticalScrollArea(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the content's fields (the area scrolls to each), not to
    // the frameless area, which could not show the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(content);
    new Common::ScrollAreaContentWidth(area, content);
    return area;
}

} // namespace Ryn
