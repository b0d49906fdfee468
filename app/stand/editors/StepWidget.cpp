/*
 * Wraps one step form, normal or advanced, behind a single interface that speaks in StepRecord.
 * The constructor creates just the form that m_advanced selects and the other pointer stays null,
 * so each access to a form has to branch on m_advanced first. Edits travel from the form's
 * dataChanged through onDataChanged to changed.
 */
#include "app/stand/editors/StepWidget.h"

#include "app/stand/editors/AdvancedStepLayout.h"
#include "app/stand/editors/NormalStepLayout.h"

#include <QVBoxLayout>

namespace Ryn::Stand {

StepWidget::StepWidget(const StandInfo& limits, bool advanced, bool editable, QWidget* parent)
    : QWidget(parent)
    , m_advanced(advanced)
    , m_editable(editable)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    AbstractLayout* form = nullptr;
    if (advanced)
        form = m_advancedForm = new AdvancedStepLayout(limits, this);
    else
        form = m_normal = new NormalStepLayout(limits, this);
    // Read-only is applied once here; the widget has no way to switch it later.
    if (!editable)
        form->disableFields();
    layout->addWidget(form);
    connect(form, &AbstractLayout::dataChanged, this, &StepWidget::onDataChanged);
}

StepRecord StepWidget::step() const
{
    if (m_advanced)
        return StepRecord(m_advancedForm->step());
    return StepRecord(m_normal->step());
}

void StepWidget::setStep(const StepRecord& step)
{
    // Both the widget's family and the record's must match, otherwise the form keeps its step and
    // the caller gets no sign of it.
    if (m_advanced && step.isAdvanced())
        m_advancedForm->setStep(step.advancedStep());
    else if (!m_advanced && step.isNormal())
        m_normal->setStep(step.normalStep());
}

StepWidget::Contents StepWidget::contents() const
{
    // The origins travel with the step, so a later unit conversion in another row can still start
    // from where the values came.
    return {step(), m_advanced ? m_advancedForm->origins() : m_normal->origins()};
}

void StepWidget::setContents(const Contents& contents)
{
    if (m_advanced && contents.step.isAdvanced())
        m_advancedForm->setStep(contents.step.advancedStep(), contents.origins);
    else if (!m_advanced && contents.step.isNormal())
        m_normal->setStep(contents.step.normalStep(), contents.origins);
}

void StepWidget::convertUnitSystem(UnitSystem unitSystem)
{
    if (m_advanced)
        m_advancedForm->convertUnitSystem(unitSystem);
    else
        m_normal->convertUnitSystem(unitSystem);
}

void StepWidget::adoptShownValues()
{
    if (m_advanced)
        m_advancedForm->adoptShownValues();
    else
        m_normal->adoptShownValues();
}

void StepWidget::onDataChanged()
{
    emit changed();
}

} // namespace Ryn::Stand

#include "moc_StepWidget.cpp"
