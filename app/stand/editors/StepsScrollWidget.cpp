/*
 * Shows a program's steps as a column of rows and lets the user move, remove and add them. Rows
 * stay where they are and keep their number; moving, removing and adding carry step contents from
 * editor to editor instead. m_stepWidgets, m_rows and m_separators run in parallel, one entry per
 * row ever created, while m_stepCount says how many of them are in use. Edits surface as changed,
 * and a count altered through the buttons as stepCountChanged.
 */
#include "app/stand/editors/StepsScrollWidget.h"

#include "app/stand/editors/IStepWidgetCreator.h"
#include "app/stand/editors/ScrollAreaStepWidget.h"
#include "app/stand/editors/StepWidget.h"
#include "common/data/widgets/ScrollAreaContentWidth.h"

#include <QEvent>
#include <QFrame>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Ryn::Stand {

namespace {
constexpr int kSpacerSize = 10;
}

// The creator is kept by reference and used whenever the list grows, so it must outlive this
// widget. It is already called here, for the first row.
StepsScrollWidget::StepsScrollWidget(IStepWidgetCreator& creator, QWidget* parent)
    : QWidget(parent)
    , m_creator(creator)
    , m_scrollArea(new QScrollArea(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setWidgetResizable(true);
    auto* inner = new QWidget(m_scrollArea);
    m_rowsLayout = new QVBoxLayout(inner);
    // This spacer stays the last item and takes up spare height, so a few rows sit at the top
    // instead of spreading out.
    m_rowsLayout->addItem(new QSpacerItem(kSpacerSize, kSpacerSize, QSizePolicy::MinimumExpanding,
                                          QSizePolicy::MinimumExpanding));
    m_scrollArea->setWidget(inner);
    // The steps scroll up and down only: their fields keep their width.
    new Common::ScrollAreaContentWidth(m_scrollArea, inner);
    // The filter sees the inner widget's layout requests, which tell that the height of the steps
    // may have changed.
    inner->installEventFilter(this);
    layout->addWidget(m_scrollArea);
    setStepCount(1);
}

// Creates missing rows, then sets visibility and buttons of all rows for the new count. It emits
// neither signal itself, so a caller that needs the count announced must do that. Zero is accepted
// and hides every row; a negative count is ignored.
void StepsScrollWidget::setStepCount(int count)
{
    if (count < 0 || count == m_stepCount)
        return;
    m_stepCount = count;
    while (m_rows.size() < count) {
        // The number given to the row is its position for good. The row's signals carry it back,
        // so it can index the lists directly.
        const int index = m_rows.size();
        StepWidget* editor = m_creator.create();
        auto* row = new ScrollAreaStepWidget(editor, index);
        connect(row, &ScrollAreaStepWidget::moveUpRequested, this,
                &StepsScrollWidget::onMoveUpRequested);
        connect(row, &ScrollAreaStepWidget::moveDownRequested, this,
                &StepsScrollWidget::onMoveDownRequested);
        connect(row, &ScrollAreaStepWidget::removeRequested, this,
                &StepsScrollWidget::onRemoveRequested);
        connect(row, &ScrollAreaStepWidget::addRequested, this,
                &StepsScrollWidget::onAddRequested);
        // Connected after create() has filled the editor, so a new row's defaults are not reported
        // as a change.
        connect(editor, &StepWidget::changed, this, &StepsScrollWidget::onStepWidgetChanged);
        auto* separator = new QFrame;
        separator->setFrameShape(QFrame::HLine);
        separator->setFrameShadow(QFrame::Sunken);
        // Before the trailing spacer: each row, then its separator.
        const int at = m_rowsLayout->count() - 1;
        // With two rows the layout holds four widgets and the spacer, so the row goes in at 4, its
        // separator at 5, and the spacer moves on to 6.
        m_rowsLayout->insertWidget(at, row);
        m_rowsLayout->insertWidget(at + 1, separator);
        m_stepWidgets.append(editor);
        m_rows.append(row);
        m_separators.append(separator);
    }
    for (int i = 0; i < m_rows.size(); ++i) {
        ScrollAreaStepWidget* row = m_rows.at(i);
        const bool visible = i < count;
        row->setVisible(visible);
        // Separators stand only between visible rows: with a count of 3, those of rows 0 and 1
        // show and that of row 2 is hidden.
        m_separators.at(i)->setVisible(visible && i != count - 1);
        if (!visible)
            continue;
        const bool editable = m_stepWidgets.at(i)->isEditable();
        for (int b = ScrollAreaStepWidget::Up; b <= ScrollAreaStepWidget::Add; ++b)
            row->setButtonVisible(b, editable);
        // The first row can't go up, the last can't go down, and a single remaining step can't be
        // removed. The slots check the same limits again.
        row->setButtonEnabled(ScrollAreaStepWidget::Up, i > 0);
        row->setButtonEnabled(ScrollAreaStepWidget::Down, i < count - 1);
        row->setButtonEnabled(ScrollAreaStepWidget::Remove, count > 1);
    }
    updateAddButtons();
    // The scroll area learns of the new content height only from a resize of
    // its widget; without it, rows added while the list was hidden are squeezed.
    m_scrollArea->widget()->adjustSize();
}

void StepsScrollWidget::setWholeHeight(bool whole)
{
    m_wholeHeight = whole;
    m_scrollArea->setVerticalScrollBarPolicy(whole ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    followStepsHeight();
}

bool StepsScrollWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrollArea->widget() && event->type() == QEvent::LayoutRequest)
        followStepsHeight();
    // The event is only observed; passing it on lets the inner widget still lay itself out.
    return QWidget::eventFilter(watched, event);
}

void StepsScrollWidget::followStepsHeight()
{
    const int steps = m_scrollArea->widget()->minimumSizeHint().height();
    // The frame takes its width at top and bottom: steps 400 high in a frame of 1 need 402. A
    // minimum of 0 lets the list shrink again and scroll.
    m_scrollArea->setMinimumHeight(m_wholeHeight ? steps + 2 * m_scrollArea->frameWidth() : 0);
}

void StepsScrollWidget::setMaxSteps(int max)
{
    // Surplus rows are hidden without stepCountChanged. The limit starts at 1, so the add buttons
    // stay disabled until a larger one is set; setStepCount itself doesn't check it.
    if (m_stepCount > max)
        setStepCount(max);
    m_maxSteps = max;
    updateAddButtons();
}

void StepsScrollWidget::updateAddButtons()
{
    for (int i = 0; i < m_rows.size() && i < m_stepCount; ++i)
        m_rows.at(i)->setButtonEnabled(ScrollAreaStepWidget::Add, m_stepCount < m_maxSteps);
}

QList<StepRecord> StepsScrollWidget::steps() const
{
    QList<StepRecord> result;
    for (int i = 0; i < m_stepCount && i < m_stepWidgets.size(); ++i)
        result.append(m_stepWidgets.at(i)->step());
    return result;
}

QList<StepRecord> StepsScrollWidget::allSteps() const
{
    QList<StepRecord> result;
    for (StepWidget* editor : m_stepWidgets)
        result.append(editor->step());
    return result;
}

void StepsScrollWidget::setStep(int index, const StepRecord& step)
{
    // Checked against the rows that exist, not the count, so a hidden row can be written too.
    if (index < 0 || index >= m_stepWidgets.size())
        return;
    StepWidget* editor = m_stepWidgets.at(index);
    const StepRecord before = editor->step();
    {
        // One announcement for the whole write, not one per field.
        const QSignalBlocker blocker(editor);
        editor->setStep(step);
    }
    if (editor->step() != before)
        emit changed();
}

void StepsScrollWidget::convertSteps(UnitSystem unitSystem)
{
    // Hidden rows are converted as well, so raising the count later doesn't bring back steps in
    // the old unit system.
    for (StepWidget* editor : qAsConst(m_stepWidgets)) {
        const StepRecord before = editor->step();
        {
            const QSignalBlocker blocker(editor);
            editor->convertUnitSystem(unitSystem);
        }
        if (editor->step() != before)
            emit changed();
    }
}

void StepsScrollWidget::moveInto(int index, const StepWidget::Contents& contents, bool announce)
{
    // The index isn't checked here; callers pass only positions of existing rows.
    StepWidget* editor = m_stepWidgets.at(index);
    const StepRecord before = editor->step();
    {
        const QSignalBlocker blocker(editor);
        editor->setContents(contents);
    }
    if (announce && editor->step() != before)
        emit changed();
}

void StepsScrollWidget::swapSteps(int a, int b)
{
    // Both contents are copied first, because the first write overwrites one of them.
    const StepWidget::Contents stepA = m_stepWidgets.at(a)->contents();
    const StepWidget::Contents stepB = m_stepWidgets.at(b)->contents();
    moveInto(a, stepB, true);
    moveInto(b, stepA, true);
    m_rows.at(a)->flash();
    m_rows.at(b)->flash();
}

void StepsScrollWidget::onMoveUpRequested(int idx)
{
    if (idx <= 0 || idx >= m_stepCount)
        return;
    swapSteps(idx, idx - 1);
}

void StepsScrollWidget::onMoveDownRequested(int idx)
{
    if (idx < 0 || idx >= m_stepCount - 1)
        return;
    swapSteps(idx, idx + 1);
}

void StepsScrollWidget::onRemoveRequested(int idx)
{
    if (idx < 0 || idx >= m_stepCount || m_stepCount <= 1)
        return;
    // Hidden rows move up too. With steps A, B, C, D and a count of 3, removing row 1 gives A, C,
    // D, D and a count of 2: the hidden D has moved up and the last row keeps its copy. The moves
    // are silent, since stepCountChanged announces the removal as a whole.
    for (int j = idx; j + 1 < m_stepWidgets.size(); ++j)
        moveInto(j, m_stepWidgets.at(j + 1)->contents(), false);
    setStepCount(m_stepCount - 1);
    emit stepCountChanged(m_stepCount);
}

void StepsScrollWidget::onStepWidgetChanged()
{
    emit changed();
}

void StepsScrollWidget::onAddRequested(int idx)
{
    // idx is the position the new step will take; one equal to the count appends it.
    if (idx < 0 || idx > m_stepCount || m_stepCount >= m_maxSteps)
        return;
    // Raising the count first makes sure a row exists for the step pushed off the end of the
    // visible ones.
    setStepCount(m_stepCount + 1);
    const int last = m_stepWidgets.size() - 1;
    // The inserted step comes from the last row, hidden or not. Steps A, B with a count of 2 and
    // an add at 1 first gain a new row N and end as A, N, B. If a hidden C was there already, no
    // row is created and the result is A, C, B.
    const StepWidget::Contents taken = m_stepWidgets.at(last)->contents();
    // Runs from the end down, so each step is read before its row is overwritten.
    for (int j = last; j > idx; --j)
        moveInto(j, m_stepWidgets.at(j - 1)->contents(), false);
    moveInto(idx, taken, false);
    m_rows.at(idx)->flash();
    emit stepCountChanged(m_stepCount);
}

} // namespace Ryn::Stand

#include "moc_StepsScrollWidget.cpp"
