#pragma once

#include <QObject>
#include <QRect>

#include <functional>

class QWidget;

namespace Common {

// Keeps every window and dialog of the program within the screen it opens
// on: as it is shown, one larger than the screen's available geometry is
// made smaller (its content scales or scrolls within what is left), one that
// would stand partly off the screen is moved onto it, and one placed by no
// one is centred over its parent window, or on the screen. Installed once on
// the application; owned by whoever installs it.
class ScreenFit : public QObject
{
public:
    // Where a window may lie; by default the available geometry of its
    // parent window's screen, or of its own.
    using ScreenArea = std::function<QRect(const QWidget& window)>;

    explicit ScreenFit(ScreenArea area = ScreenArea());
    ~ScreenFit() override;

    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Fits the window, frame included, into the area.
    static void fit(QWidget& window, const QRect& area);
    static QRect availableGeometry(const QWidget& window);

private:
    ScreenArea m_area;
    // The window whose show event is on its way to it from here.
    QObject* m_delivering = nullptr;
};

} // namespace Common
