/*
 * Keeps the parameters of a peak program in a PeakApp and edits them in a form. The base works on
 * that model through ownModel(), and two overrides move values between it and the fields.
 */
#pragma once

#include "app/stand/editors/AppLayoutCommon.h"
#include "app/stand/programs/PeakApp.h"

class KivoComboBox;
class KivoDoubleSpinBoxStand;

namespace Ryn::Stand {

class PeakLayout : public AppLayoutCommon
{
    Q_OBJECT
public:
    PeakLayout(const StandInfo& limits, QWidget* parent = nullptr);

    void setModel(const PeakApp& model);
    PeakApp model() const { return m_model; }

protected:
    // Gives out a reference, so changes made by the base land directly in m_model.
    AppModelCommon& ownModel() override { return m_model; }
    void fieldsToModel(const QObject* only) override;
    void modelToForm() override;

private:
    PeakApp m_model;
    KivoDoubleSpinBoxStand* m_speed;
    KivoDoubleSpinBoxStand* m_distance;
    KivoDoubleSpinBoxStand* m_loadStop;
    KivoComboBox* m_direction;
    KivoComboBox* m_autoReturn;
};

} // namespace Ryn::Stand
