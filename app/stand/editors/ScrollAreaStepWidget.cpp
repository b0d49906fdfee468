/*
 * Frames one step editor with a numbered label and buttons to move, remove or add a step. It
 * changes no list itself: each button ends in a signal carrying the step number, and the receiver
 * acts on it. Numbers count from 0 in the signals and from 1 in the label. flash() marks the row
 * by animating its background from a highlight colour to the window colour.
 */
#include "app/stand/editors/ScrollAreaStepWidget.h"

#include "app/stand/editors/StepWidget.h"
#include "common/data/widgets/SharedIcon.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace Ryn::Stand {

namespace {
// Resource paths are resolved at run time, so a misspelt one still compiles.
const char* const kIconUp = ":/icons_lifting_2/ARROW UP.svg";
const char* const kIconDown = ":/icons_lifting_2/ARROW DOWN.svg";
const char* const kIconRemove = ":/icons_lifting_2/TRASH CAN.svg";
const char* const kIconAdd = ":/icons/plus-line-icon.svg";
const QColor kFlashColor(77, 178, 255);
} // namespace

ScrollAreaStepWidget::ScrollAreaStepWidget(StepWidget* stepWidget, int stepNumber,
                                           QWidget* parent)
    : QWidget(parent)
    , m_stepNumber(stepNumber)
    , m_animation(new QPropertyAnimation(this, "bgColor", this))
    , m_label(new QLabel(this))
    , m_stepWidget(stepWidget)
{
    // The order must match the Up, Down, Remove and Add indexes, because the loop pairs icons and
    // buttons by position.
    const char* const icons[] = {kIconUp, kIconDown, kIconRemove, kIconAdd};
    for (int i = 0; i < 4; ++i) {
        m_buttons[i] = new QPushButton(Common::sharedIcon(QString::fromUtf8(icons[i])), QString(), this);
        m_buttons[i]->setMaximumWidth(kButtonWidth);
    }
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    left->addWidget(m_label);
    left->addWidget(stepWidget);
    auto* grid = new QGridLayout;
    // Up and Down span both columns, with Add and Remove side by side between them.
    grid->addWidget(m_buttons[Up], 0, 0, 1, 2);
    grid->addWidget(m_buttons[Add], 1, 0);
    grid->addWidget(m_buttons[Remove], 1, 1);
    grid->addWidget(m_buttons[Down], 2, 0, 1, 2);
    // Adding the layouts to the row makes this widget the parent of the label and of the step
    // editor, so the editor is deleted with it.
    row->addLayout(left, 1);
    row->addLayout(grid);
    // A plain child widget does not paint its own background; without this the colour set by
    // setBgColor() would not show.
    setAutoFillBackground(true);

    m_animation->setDuration(kFlashMs);
    m_animation->setStartValue(kFlashColor);
    // The colour is read once here, so each flash ends in the window colour of the style at
    // construction.
    m_animation->setEndValue(QApplication::style()->standardPalette().color(QPalette::Window));

    connect(m_buttons[Up], &QPushButton::clicked, this, &ScrollAreaStepWidget::onUpClicked);
    connect(m_buttons[Down], &QPushButton::clicked, this, &ScrollAreaStepWidget::onDownClicked);
    connect(m_buttons[Remove], &QPushButton::clicked, this,
            &ScrollAreaStepWidget::onRemoveClicked);
    connect(m_buttons[Add], &QPushButton::clicked, this, &ScrollAreaStepWidget::onAddClicked);
    // Needs the label and all four buttons, so it comes last.
    retranslate();
}

void ScrollAreaStepWidget::setButtonVisible(int index, bool visible)
{
    if (QPushButton* b = button(index))
        b->setVisible(visible);
}

void ScrollAreaStepWidget::setButtonEnabled(int index, bool enabled)
{
    if (QPushButton* b = button(index))
        b->setEnabled(enabled);
}

QPushButton* ScrollAreaStepWidget::button(int index) const
{
    // Other indexes give null, which makes setButtonVisible() and setButtonEnabled() do nothing.
    return index >= 0 && index < 4 ? m_buttons[static_cast<size_t>(index)] : nullptr;
}

QString ScrollAreaStepWidget::labelText() const
{
    return m_label->text();
}

void ScrollAreaStepWidget::flash()
{
    // Qt ignores start() on a running animation, so a second flash must stop the first to begin
    // again from the highlight colour.
    m_animation->stop();
    m_animation->start();
}

QColor ScrollAreaStepWidget::bgColor() const
{
    return palette().brush(QPalette::Window).color();
}

void ScrollAreaStepWidget::setBgColor(const QColor& color)
{
    QPalette p = palette();
    // Set for every colour group, so that the flash also shows in an inactive window or a disabled
    // row.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        p.setBrush(static_cast<QPalette::ColorGroup>(group), QPalette::Window, color);
    setPalette(p);
}

QMenu* ScrollAreaStepWidget::createAddMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    QAction* above = menu->addAction(Common::sharedIcon(QString::fromUtf8(kIconUp)), tr("Add above"));
    QAction* below = menu->addAction(Common::sharedIcon(QString::fromUtf8(kIconDown)), tr("Add below"));
    // The number is the position the new step should take. In the row with number 2, labelled Step
    // 3, above asks for 2 and below for 3. It is read when the action fires, not when the menu is
    // built.
    connect(above, &QAction::triggered, this, [this] { emit addRequested(m_stepNumber); });
    connect(below, &QAction::triggered, this, [this] { emit addRequested(m_stepNumber + 1); });
    return menu;
}

void ScrollAreaStepWidget::onUpClicked()
{
    emit moveUpRequested(m_stepNumber);
}

void ScrollAreaStepWidget::onDownClicked()
{
    emit moveDownRequested(m_stepNumber);
}

void ScrollAreaStepWidget::onRemoveClicked()
{
    emit removeRequested(m_stepNumber);
}

void ScrollAreaStepWidget::onAddClicked()
{
    QMenu* menu = createAddMenu(this);
    QPushButton* add = m_buttons[Add];
    // Opens at the lower left corner of the button. exec() returns once the menu is closed, and
    // the chosen action has emitted its signal by then.
    menu->exec(add->mapToGlobal(QPoint(0, add->height())));
    // The menu is made anew for each click; left to its parent, one more would pile up every time.
    delete menu;
}

void ScrollAreaStepWidget::changeEvent(QEvent* event)
{
    // Qt sends this when a translator is installed or removed; texts set from code do not follow
    // by themselves.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void ScrollAreaStepWidget::retranslate()
{
    m_buttons[Up]->setToolTip(tr("Move step up"));
    m_buttons[Down]->setToolTip(tr("Move step down"));
    m_buttons[Remove]->setToolTip(tr("Remove step"));
    m_buttons[Add]->setToolTip(tr("Add step"));
    // Built from the number each time, so the row with number 0 reads as step 1.
    m_label->setText(tr("Step ") + QString::number(m_stepNumber + 1) + QLatin1Char(':'));
}

} // namespace Ryn::Stand

#include "moc_ScrollAreaStepWidget.cpp"
