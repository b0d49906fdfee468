#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/communication/codec/UnitSystem.h"
#include "app/stand/editors/StepWidgetCreator.h"
#include "app/stand/programs/App.h"
#include "app/stand/programs/AppModelUnion.h"

#include <QWidget>

class QVBoxLayout;

namespace Ryn::Stand {

class CycleLayout;
class PeakLayout;
class StepLayoutCommon;
class StepsScrollWidget;

// The editor of one program: its form and, for Step and Advanced, the list of
// step editors. Read-only editors show the stand's profiles.
class ProfileWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxSteps = 12;

    ProfileWidget(const StandInfo& limits, App app, bool editable, QWidget* parent = nullptr);

    // Ignored for a union of another program.
    void setAppModel(const IAppModelUnion& model);
    AppModelUnion appModel() const;
    App app() const { return m_app; }
    const StandInfo& limits() const { return m_limits; }
    // The program and its steps become what the fields show, within this
    // editor's stand limits.
    void adoptShownValues();

    PeakLayout* peakLayout() const { return m_peak; }
    CycleLayout* cycleLayout() const { return m_cycle; }
    StepLayoutCommon* stepLayout() const { return m_stepCommon; }
    StepsScrollWidget* stepsWidget() const { return m_steps; }

signals:
    void changed();

public slots:
    void onStepsCountChange(int count);
    void updateLayoutStepCount(int count);
    void onUnitSystemChanged(UnitSystem newSystem);
    void onStepsWidgetChanged();
    void onDataChanged();

private:
    App m_app;
    StandInfo m_limits;
    PeakLayout* m_peak = nullptr;
    CycleLayout* m_cycle = nullptr;
    StepLayoutCommon* m_stepCommon = nullptr;
    QVBoxLayout* m_layout;
    StepWidgetCreator m_creator;
    StepsScrollWidget* m_steps = nullptr;
};

} // namespace Ryn::Stand
