/*
 * Keeps the parameters of a cycle program in a CycleApp and edits them through one field each. The
 * base form reaches that model through ownModel(), while fieldsToModel() and modelToForm() carry
 * the values between the fields and the model.
 */
#pragma once

#include "app/stand/editors/AppLayoutCommon.h"
#include "app/stand/programs/CycleApp.h"

class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoSpinBox;

namespace Ryn::Stand {

class CycleLayout : public AppLayoutCommon
{
    Q_OBJECT
public:
    CycleLayout(const StandInfo& limits, QWidget* parent = nullptr);

    void setModel(const CycleApp& model);
    // Returns a copy, so changing it affects neither the form nor its model.
    CycleApp model() const { return m_model; }

protected:
    AppModelCommon& ownModel() override { return m_model; }
    void fieldsToModel(const QObject* only) override;
    void modelToForm() override;

private:
    CycleApp m_model;
    KivoDoubleSpinBoxStand* m_speedUp;
    KivoDoubleSpinBoxStand* m_speedDown;
    KivoDoubleSpinBoxStand* m_distance;
    KivoDoubleSpinBoxStand* m_loadStop;
    KivoComboBox* m_direction;
    KivoComboBox* m_autoReturn;
    KivoComboBox* m_breakStop;
    KivoSpinBox* m_holdTimeReference;
    KivoSpinBox* m_holdTimeEnd;
    KivoComboBox* m_mode;
    KivoSpinBox* m_time;
    KivoSpinBox* m_cycles;
};

} // namespace Ryn::Stand
