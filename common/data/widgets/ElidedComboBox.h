#pragma once

#include <QComboBox>

namespace Common {

// A choice of texts that may be longer than the room it stands in (names read
// from a device): it asks for the width of a few characters, not of its
// widest entry, so it keeps its frame and arrow in a narrow column; the chosen
// entry is shown elided where it does not fit and whole in the tool tip, and
// the open list is as wide as its widest entry.
class ElidedComboBox : public QComboBox
{
public:
    explicit ElidedComboBox(QWidget* parent = nullptr);

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Common
