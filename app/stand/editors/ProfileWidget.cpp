/*
 * Assembles the editor for one program and turns its parts into a single changed() signal. Peak
 * and Cycle have just a form; Step and Advanced share a common form and add a list of step editors
 * below it. The form and the list tell each other the step count, and a change of unit system in
 * the form is passed on to the steps. setAppModel() spreads a program over these parts, and
 * appModel() gathers it from them again.
 */
#include "app/stand/editors/ProfileWidget.h"

#include "app/stand/editors/CycleLayout.h"
#include "app/stand/editors/PeakLayout.h"
#include "app/stand/editors/ScrollAreaStepWidget.h"
#include "app/stand/editors/StepLayoutCommon.h"
#include "app/stand/editors/StepWidget.h"
#include "app/stand/editors/StepsScrollWidget.h"

#include <QVBoxLayout>

namespace Ryn::Stand {

namespace {

// Step and Advanced start with one step, so a new editor has a row to fill. Values without an
// editor fall back to a peak program.
AppModelUnion defaultModel(App app)
{
    switch (app) {
    case App::Cycle:
        return AppModelUnion(CycleApp());
    case App::Step: {
        StepApp model;
        model.setStepCount(1);
        return AppModelUnion(model);
    }
    case App::Advanced: {
        AdvancedApp model;
        model.setStepCount(1);
        return AppModelUnion(model);
    }
    default:
        return AppModelUnion(PeakApp());
    }
}

} // namespace

ProfileWidget::ProfileWidget(const StandInfo& limits, App app, bool editable, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_limits(limits)
    , m_layout(new QVBoxLayout(this))
    , m_creator(limits, app == App::Advanced, editable)
{
    AbstractLayout* form = nullptr;
    switch (app) {
    case App::Peak:
        form = m_peak = new PeakLayout(limits, this);
        break;
    case App::Cycle:
        form = m_cycle = new CycleLayout(limits, this);
        break;
    case App::Step:
    case App::Advanced:
        form = m_stepCommon = new StepLayoutCommon(limits, this);
        connect(m_stepCommon, &StepLayoutCommon::stepCountChanged, this,
                &ProfileWidget::onStepsCountChange);
        break;
    default:
        // Manual, Unknown and other values get an empty widget: the form pointers and m_steps stay
        // null, which the methods below have to allow for.
        return;
    }
    // Covers only the form; the step editors learn about editable through m_creator.
    if (!editable)
        form->disableFields();
    connect(form, &AbstractLayout::unitSystemChanged, this, &ProfileWidget::onUnitSystemChanged);
    connect(form, &AbstractLayout::dataChanged, this, &ProfileWidget::onDataChanged);
    m_layout->addWidget(form);
    if (m_stepCommon) {
        m_steps = new StepsScrollWidget(m_creator, this);
        m_steps->setMaxSteps(kMaxSteps);
        // The stretch of 1 gives the list the spare height. Without a list, the stretch added
        // below takes it and keeps the form at the top.
        m_layout->addWidget(m_steps, 1);
        // Together with the form's stepCountChanged this makes a ring: form to list, and list back
        // to form. A count that is already set has to end the exchange.
        connect(m_steps, &StepsScrollWidget::changed, this, &ProfileWidget::onStepsWidgetChanged);
        connect(m_steps, &StepsScrollWidget::stepCountChanged, this,
                &ProfileWidget::updateLayoutStepCount);
    } else {
        m_layout->addStretch(1);
    }
    // Comes after the connections, so that the step count of the default program can travel from
    // the form to the list. Nobody can be connected to changed() yet, so what it emits here goes
    // unheard.
    setAppModel(defaultModel(app));
    // The editor's own starting program is what its fields show of it.
    adoptShownValues();
}

void ProfileWidget::adoptShownValues()
{
    if (m_peak)
        m_peak->adoptShownValues();
    if (m_cycle)
        m_cycle->adoptShownValues();
    if (m_stepCommon)
        m_stepCommon->adoptShownValues();
    // The test of m_steps is part of the loop condition, so editors without a list skip the loop.
    for (int i = 0; m_steps && i < m_steps->rowCount(); ++i)
        m_steps->row(i)->stepWidget()->adoptShownValues();
}

void ProfileWidget::setAppModel(const IAppModelUnion& model)
{
    // Also guards the switch below: the union is read only as the program it holds, and only the
    // form built for m_app is used.
    if (model.currentApp() != m_app)
        return;
    switch (m_app) {
    case App::Peak:
        m_peak->setModel(model.peak());
        break;
    case App::Cycle:
        m_cycle->setModel(model.cycle());
        break;
    case App::Step: {
        const StepApp program = model.step();
        // The form goes first because its step count sizes the list; the loop then fills the rows.
        // With three steps it writes rows 0, 1 and 2. The local copy stays the same while slots
        // run in between.
        m_stepCommon->setModel(program);
        for (quint32 i = 0; i < program.stepCount(); ++i)
            m_steps->setStep(static_cast<int>(i), StepRecord(program.step(static_cast<int>(i))));
        break;
    }
    case App::Advanced: {
        const AdvancedApp program = model.advanced();
        m_stepCommon->setModel(program);
        for (quint32 i = 0; i < program.stepCount(); ++i)
            m_steps->setStep(static_cast<int>(i),
                             StepRecord(program.step(static_cast<int>(i))));
        break;
    }
    default:
        break;
    }
}

AppModelUnion ProfileWidget::appModel() const
{
    AppModelUnion result;
    switch (m_app) {
    case App::Peak:
        result.setPeak(m_peak->model());
        break;
    case App::Cycle:
        result.setCycle(m_cycle->model());
        break;
    case App::Step: {
        StepApp program;
        // Only the common parameters come from the form; the steps are read from the rows, in
        // their displayed order.
        program.setCommon(m_stepCommon->model());
        const QList<StepRecord> steps = m_steps->steps();
        for (int i = 0; i < steps.size(); ++i)
            program.setStep(i, steps.at(i).normalStep());
        result.setStep(program);
        break;
    }
    case App::Advanced: {
        AdvancedApp program;
        program.setCommon(m_stepCommon->model());
        const QList<StepRecord> steps = m_steps->steps();
        for (int i = 0; i < steps.size(); ++i)
            program.setStep(i, steps.at(i).advancedStep());
        result.setAdvanced(program);
        break;
    }
    default:
        // Without a form there is nothing to read, so the caller gets a default union.
        break;
    }
    return result;
}

void ProfileWidget::onStepsCountChange(int count)
{
    if (m_steps)
        m_steps->setStepCount(count);
}

void ProfileWidget::updateLayoutStepCount(int count)
{
    if (m_stepCommon)
        m_stepCommon->setStepCount(static_cast<quint32>(count));
}

void ProfileWidget::onUnitSystemChanged(UnitSystem newSystem)
{
    if (m_steps) {
        // Both are told: the creator for the step editors it makes from now on, the list for those
        // already there.
        m_creator.setUnitSystem(static_cast<unsigned>(newSystem));
        m_steps->convertSteps(newSystem);
    }
    emit changed();
}

void ProfileWidget::onStepsWidgetChanged()
{
    emit changed();
}

void ProfileWidget::onDataChanged()
{
    emit changed();
}

} // namespace Ryn::Stand

#include "moc_ProfileWidget.cpp"
