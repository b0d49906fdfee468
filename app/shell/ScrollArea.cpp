#include "app/shell/ScrollArea.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Ryn {

namespace {

constexpr int kScrollAreaMinimumWidth = 300;

// Gives the area the content's minimum width whenever the content's layout
// changes (a panel put in or taken out).
class ContentWidthKeeper : public QObject
{
public:
    ContentWidthKeeper(QScrollArea* area, QWidget* content)
        : QObject(area), m_area(area), m_content(content)
    {
        content->installEventFilter(this);
        follow();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_content && event->type() == QEvent::LayoutRequest)
            follow();
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        m_area->setMinimumWidth(m_content->minimumSizeHint().width()
                                + m_area->verticalScrollBar()->sizeHint().width()
                                + 2 * m_area->frameWidth());
    }

    QScrollArea* m_area;
    QWidget* m_content;
};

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

QScrollArea* verticalScrollArea(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    new ContentWidthKeeper(area, content);
    return area;
}

} // namespace Ryn
