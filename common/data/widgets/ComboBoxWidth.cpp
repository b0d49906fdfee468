#include "common/data/widgets/ComboBoxWidth.h"

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace Common {

void fitComboBoxToEntries(QComboBox& box)
{
    int widest = 0;
    for (int i = 0; i < box.count(); ++i)
        widest = qMax(widest, box.fontMetrics().horizontalAdvance(box.itemText(i)));
    // What the frame, the arrow and the field's margins take from any width.
    constexpr int kProbeWidth = 400;
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.rect.setWidth(kProbeWidth);
    const int field = box.style()
                          ->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, &box)
                          .width();
    // The label is drawn one pixel in from each side of the field.
    constexpr int kLabelInset = 2;
    box.setMinimumWidth(widest + kProbeWidth - field + kLabelInset);
}

} // namespace Common
