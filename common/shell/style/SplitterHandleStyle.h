#pragma once

#include <QColor>
#include <QProxyStyle>

namespace Common {

// The application's style with the program's grey splitter handles. As a
// proxy of the style rather than a style sheet on the window, the pages'
// widgets stay under the plain style: a window style sheet puts every widget
// of every page under the style-sheet engine, restyled and re-polished when
// the page moves into the window, which was most of the start-up time.
// Install it before the first widget, so nothing is restyled.
class SplitterHandleStyle : public QProxyStyle
{
    Q_OBJECT
public:
    static inline const QColor kHandleColor{0x98, 0x98, 0x98};

    // Over the style the application would use (its key), or the desktop's.
    SplitterHandleStyle();
    explicit SplitterHandleStyle(const QString& baseKey);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

} // namespace Common
