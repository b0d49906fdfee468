#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/editors/AbstractLayout.h"
#include "app/stand/programs/AdvancedStep.h"
#include "app/stand/programs/UnitOrigins.h"

#include <QList>

class KivoComboBox;

namespace Ryn::Stand {

// One step of an Advanced program. Its rows follow the chosen kind (move,
// hold, constant force) and, for a move, the chosen stop condition; rows that
// stay keep their values across a change. A new kind or condition makes the
// step anew from its rows; an edit of one value changes that value only, so a
// loaded value the user does not touch stays as it came.
class AdvancedStepLayout : public AbstractLayout
{
    Q_OBJECT
public:
    enum Kind : quint32 { Move = 0, Hold = 1, ConstForce = 2 };

    // The kinds in the order of the kind field's items.
    static const QList<quint32>& kindList();
    // The stop conditions in the order of the condition field's items.
    static const QList<StopCondition>& conditionList();

    AdvancedStepLayout(const StandInfo& limits, QWidget* parent = nullptr);

    void setStep(const AdvancedStep& step);
    // A step moved from another form keeps where its values came from.
    void setStep(const AdvancedStep& step, const UnitOrigins& origins);
    const UnitOrigins& origins() const { return m_origins; }
    AdvancedStep step() const { return m_step; }
    // Converts the step from where its values came, so switching back gives
    // them exactly.
    void convertUnitSystem(UnitSystem unitSystem);
    // The step becomes what the rows show (a step the program made up).
    void adoptShownValues();
    quint32 currentKind() const { return m_kind; }
    StopCondition currentStopCondition() const { return m_condition; }

public slots:
    void inputChanged() override;
    void onKindIndexChanged(int index);

private:
    void onConditionIndexChanged(int index);
    void setKind(quint32 kind);
    void setCondition(StopCondition condition);
    void addKindRows(quint32 kind);
    void removeKindRows(quint32 kind);
    void addValueRow(StopCondition condition);
    // False for a kind the form does not know.
    bool readRows(AdvancedStep& step) const;
    // False when the field is not a value row of the step's own kind.
    bool fieldToStep(const QObject* changed);
    void showStep();

    quint32 m_kind = Move;
    StopCondition m_condition = StopCondition::ForceGreater;
    StandInfo m_limits;
    AdvancedStep m_step;
    UnitOrigins m_origins;
    bool m_loading = false;
    KivoComboBox* m_kindField;
};

} // namespace Ryn::Stand
