#pragma once

#include "app/stand/editors/AppLayoutCommon.h"
#include "app/stand/programs/StepAppCommon.h"

class KivoComboBox;
class KivoSpinBox;

namespace Ryn::Stand {

// The program-wide rows of the Step and Advanced programs; the steps have
// forms of their own.
class StepLayoutCommon : public AppLayoutCommon
{
    Q_OBJECT
public:
    StepLayoutCommon(const StandInfo& limits, QWidget* parent = nullptr);

    void setModel(const StepAppCommon& model);
    // The count the steps list now holds; the other values stay as they are.
    void setStepCount(quint32 count);
    StepAppCommon model() const { return m_model; }

signals:
    // Before the model takes the new count, so holders still read the old one.
    void stepCountChanged(int stepsCount);

protected:
    AppModelCommon& ownModel() override { return m_model; }
    void fieldsToModel(const QObject* only) override;
    void modelToForm() override;

private:
    StepAppCommon m_model;
    KivoSpinBox* m_cycles;
    KivoSpinBox* m_steps;
    KivoComboBox* m_autoReturn;
    KivoComboBox* m_breakStop;
};

} // namespace Ryn::Stand
