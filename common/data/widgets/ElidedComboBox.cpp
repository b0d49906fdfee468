#include "common/data/widgets/ElidedComboBox.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace Common {

namespace {

// The width the box asks for, in characters.
constexpr int kShownCharacters = 12;
// The label is drawn one pixel in from each side of the field.
constexpr int kLabelInset = 2;

} // namespace

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent)
{
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(kShownCharacters);
    // As much of the chosen entry as the column has room for.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void ElidedComboBox::showPopup()
{
    // Styles that open the list at the box's own width would cut the entries.
    QAbstractItemView* list = view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth()
                          + list->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void ElidedComboBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    if (!isEditable()) {
        int room = style()->subControlRect(QStyle::CC_ComboBox, &option,
                                           QStyle::SC_ComboBoxEditField, this)
                       .width()
                   - kLabelInset;
        if (!option.currentIcon.isNull())
            room -= option.iconSize.width() + kLabelInset;
        option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, room);
    }
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

} // namespace Common
