#pragma once

#include <QLabel>

namespace Common {

// A picture at its natural size where there is room for it, and scaled down,
// in proportion and centred, where there is not, so a window of pictures
// fits a small screen. It asks for its natural size and takes as little as
// a fraction of it.
class ScaledPicture : public QLabel
{
public:
    explicit ScaledPicture(const QPixmap& picture, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Common
