#pragma once

#include <QScrollArea>

// The scroll area a configuration editor sits in. It asks for the editor's
// width without insisting on it: squeezed below that width it scrolls
// sideways, so no editor's width widens the window, not even one an editor
// claims for a moment when it is first shown. Up and down it scrolls when the
// editor is taller than the page.
class EditorScrollArea : public QScrollArea
{
public:
    EditorScrollArea(QWidget* editor, QWidget* parent);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
