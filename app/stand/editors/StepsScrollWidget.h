#pragma once

#include "app/stand/editors/StepWidget.h"
#include "app/stand/programs/StepRecord.h"

#include <QList>
#include <QWidget>

class QFrame;
class QScrollArea;
class QVBoxLayout;

namespace Ryn::Stand {

class IStepWidgetCreator;
class ScrollAreaStepWidget;
class StepWidget;

// The scrolling list of a program's step editors. Rows are never deleted:
// rows at or beyond the count are hidden and keep their steps, so lowering
// the count and raising it again brings them back.
class StepsScrollWidget : public QWidget
{
    Q_OBJECT
public:
    StepsScrollWidget(IStepWidgetCreator& creator, QWidget* parent = nullptr);

    int stepCount() const { return m_stepCount; }
    void setStepCount(int count);
    void setMaxSteps(int max);
    int maxSteps() const { return m_maxSteps; }
    // The steps below the count.
    QList<StepRecord> steps() const;
    // Every row's step, hidden rows included.
    QList<StepRecord> allSteps() const;
    void setStep(int index, const StepRecord& step);
    // Every row's step, hidden rows included, converted from where its values
    // came; `changed` for each step that changed.
    void convertSteps(UnitSystem unitSystem);
    int rowCount() const { return m_rows.size(); }
    // The list as tall as its steps, without a scroll bar of its own, for a
    // page that scrolls as a whole; otherwise the list scrolls within the
    // height it is given.
    void setWholeHeight(bool whole);
    ScrollAreaStepWidget* row(int index) const { return m_rows.value(index, nullptr); }

signals:
    void stepCountChanged(int count);
    void changed();

public slots:
    void onMoveUpRequested(int idx);
    void onMoveDownRequested(int idx);
    void onRemoveRequested(int idx);
    void onStepWidgetChanged();
    void onAddRequested(int idx);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followStepsHeight();
    void updateAddButtons();
    void swapSteps(int a, int b);
    // Moves a step with where its values came from; announces a change when asked.
    void moveInto(int index, const StepWidget::Contents& contents, bool announce);

    IStepWidgetCreator& m_creator;
    QScrollArea* m_scrollArea;
    QVBoxLayout* m_rowsLayout;
    int m_stepCount = 0;
    int m_maxSteps = 1;
    bool m_wholeHeight = false;
    QList<StepWidget*> m_stepWidgets;
    QList<ScrollAreaStepWidget*> m_rows;
    QList<QFrame*> m_separators;
};

} // namespace Ryn::Stand
