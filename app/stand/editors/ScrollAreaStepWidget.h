#pragma once

#include <QColor>
#include <QWidget>

#include <array>

class QLabel;
class QMenu;
class QPropertyAnimation;
class QPushButton;

namespace Ryn::Stand {

class StepWidget;

// One row of the steps list: "Step n:" above the step editor, and the buttons
// that move, remove and add steps. The row flashes when its step moved.
class ScrollAreaStepWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
public:
    enum Button { Up = 0, Down = 1, Remove = 2, Add = 3 };
    static constexpr int kFlashMs = 250;
    static constexpr int kButtonWidth = 35;

    ScrollAreaStepWidget(StepWidget* stepWidget, int stepNumber, QWidget* parent = nullptr);

    void setButtonVisible(int index, bool visible);
    void setButtonEnabled(int index, bool enabled);
    // Null for an index outside 0..3.
    QPushButton* button(int index) const;
    StepWidget* stepWidget() const { return m_stepWidget; }
    int stepNumber() const { return m_stepNumber; }
    QString labelText() const;
    void flash();
    QColor bgColor() const;
    void setBgColor(const QColor& color);
    // The "Add above" / "Add below" menu of the add button, owned by the caller.
    QMenu* createAddMenu(QWidget* parent);

signals:
    void moveUpRequested(int stepNumber);
    void moveDownRequested(int stepNumber);
    void removeRequested(int stepNumber);
    void addRequested(int stepNumber);

public slots:
    void onUpClicked();
    void onDownClicked();
    void onRemoveClicked();
    void onAddClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    int m_stepNumber;
    QPropertyAnimation* m_animation;
    std::array<QPushButton*, 4> m_buttons{};
    QLabel* m_label;
    StepWidget* m_stepWidget;
};

} // namespace Ryn::Stand
