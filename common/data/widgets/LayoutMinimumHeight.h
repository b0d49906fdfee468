#pragma once

#include <QObject>

class QWidget;

namespace Common {

// Keeps a widget at least as tall as its own layout needs, whenever that
// layout changes, for widgets whose minimum size hint ignores their layout (a
// scroll area holding a plot in its layout): a splitter or a layout then never
// squeezes the content below what it can draw whole. Owned by the widget.
class LayoutMinimumHeight : public QObject
{
public:
    explicit LayoutMinimumHeight(QWidget* holder);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* m_holder;
};

} // namespace Common
