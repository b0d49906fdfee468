#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/editors/AbstractLayout.h"
#include "app/stand/editors/FieldFactory.h"

class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoLineEdit;

namespace Ryn::Stand {

class AppModelCommon;

// A program's form: the id, units and reference position rows every program
// has, the unit switch, and the loading of a model into the fields. The fields
// clamp and round, so after a model is shown it is read back from them: the
// form's model is always what the user sees.
class AppLayoutCommon : public AbstractLayout
{
    Q_OBJECT
public:
    AppLayoutCommon(const StandInfo& limits, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }

public slots:
    void inputChanged() override;

protected:
    // Reads every field into the own model; nothing while loading.
    virtual void formToModel() = 0;
    virtual void convertModelUnits(UnitSystem unitSystem) = 0;
    virtual void modelToForm() = 0;

    // Shows the own model, then takes back what the fields show.
    void loadModel();
    void commonToForm(const AppModelCommon& model);
    void formToCommon(AppModelCommon& model) const;

    const StandInfo& limits() const { return m_limits; }
    const FieldFactory& factory() const { return m_factory; }

private:
    StandInfo m_limits;
    bool m_loading = false;
    bool m_switchingUnits = false;
    FieldFactory m_factory;
    KivoLineEdit* m_id;
    KivoDoubleSpinBoxStand* m_refPos;
    KivoComboBox* m_units;
};

} // namespace Ryn::Stand
