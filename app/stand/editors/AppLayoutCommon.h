#pragma once

#include "app/communication/codec/Direction.h"
#include "app/communication/codec/StandInfo.h"
#include "app/stand/editors/AbstractLayout.h"
#include "app/stand/editors/FieldFactory.h"
#include "app/stand/programs/UnitOrigins.h"

class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoLineEdit;

namespace Ryn::Stand {

class AppModelCommon;

// A program's form: the id, units and reference position rows every program
// has, the unit switch, and the loading of a model into the fields. The fields
// clamp and round what they show, so only a field the user changes writes
// into the model: a loaded value the user does not touch stays as it came, and
// a unit switch converts the model, never the shown text.
class AppLayoutCommon : public AbstractLayout
{
    Q_OBJECT
public:
    AppLayoutCommon(const StandInfo& limits, QWidget* parent = nullptr);

    bool isLoading() const { return m_loading; }
    // The model becomes what the fields show: for a program the editor made
    // up itself, whose values nobody chose.
    void adoptShownValues();

public slots:
    void inputChanged() override;

protected:
    virtual AppModelCommon& ownModel() = 0;
    // Reads the field `only` into the own model, or every field when it is null.
    virtual void fieldsToModel(const QObject* only) = 0;
    virtual void convertModelUnits(UnitSystem unitSystem);
    virtual void modelToForm() = 0;

    // Shows the own model; the model keeps its values.
    void loadModel();
    void commonToForm(const AppModelCommon& model);
    void commonFieldsToModel(const QObject* only, AppModelCommon& model) const;
    // Whether a read of `only` (every field when null) takes this field.
    static bool takes(const QObject* only, const QWidget* field) { return !only || only == field; }
    static double number(const GetSetInterface* field);
    static bool yesNo(const GetSetInterface* field);
    static Direction direction(const GetSetInterface* field);

    void setLoading(bool loading) { m_loading = loading; }
    const StandInfo& limits() const { return m_limits; }
    const FieldFactory& factory() const { return m_factory; }

private:
    StandInfo m_limits;
    bool m_loading = false;
    bool m_switchingUnits = false;
    FieldFactory m_factory;
    UnitOrigins m_origins;
    KivoLineEdit* m_id;
    KivoDoubleSpinBoxStand* m_refPos;
    KivoComboBox* m_units;
};

} // namespace Ryn::Stand
