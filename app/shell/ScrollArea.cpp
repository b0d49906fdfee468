#include "app/shell/ScrollArea.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Ryn {

namespace {

constexpr int kScrollAreaMinimumWidth = 300;

} // namespace

void addInScrollArea(QWidget* widget, QBoxLayout* layout)
{
    auto* scrollArea = new QScrollArea;
    scrollArea->setMinimumSize(0, 0);
    scrollArea->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* inner = new QVBoxLayout(scrollArea);
    inner->addWidget(widget, 0, Qt::Alignment());
    layout->addWidget(scrollArea, 0, Qt::Alignment());
    scrollArea->setMinimumWidth(kScrollAreaMinimumWidth);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

} // namespace Ryn
