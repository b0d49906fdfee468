#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/programs/StepRecord.h"
#include "app/stand/programs/UnitOrigins.h"

#include <QWidget>

namespace Ryn::Stand {

class AdvancedStepLayout;
class NormalStepLayout;

// The editor of one step: the normal or the advanced step form.
class StepWidget : public QWidget
{
    Q_OBJECT
public:
    StepWidget(const StandInfo& limits, bool advanced, bool editable, QWidget* parent = nullptr);

    // A step with where its values came from, as it moves between rows.
    struct Contents {
        StepRecord step;
        UnitOrigins origins;
    };

    StepRecord step() const;
    // A step of the other family is ignored.
    void setStep(const StepRecord& step);
    Contents contents() const;
    void setContents(const Contents& contents);
    // Converts the step from where its values came (see UnitOrigins).
    void convertUnitSystem(UnitSystem unitSystem);
    // The step becomes what the form shows (a step the program made up).
    void adoptShownValues();
    bool isEditable() const { return m_editable; }
    bool isAdvanced() const { return m_advanced; }

signals:
    void changed();

public slots:
    void onDataChanged();

private:
    bool m_advanced;
    bool m_editable;
    NormalStepLayout* m_normal = nullptr;
    AdvancedStepLayout* m_advancedForm = nullptr;
};

} // namespace Ryn::Stand
