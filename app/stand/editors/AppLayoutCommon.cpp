/*
 * Connects the fields common to the program forms with the model that a derived form supplies
 * through ownModel. A user's edit passes through inputChanged into fieldsToModel, while loadModel
 * and a unit switch pass the model's values to the fields through modelToForm. m_loading stops
 * such rewriting from reaching the model, and m_switchingUnits also holds back dataChanged.
 */
#include "app/stand/editors/AppLayoutCommon.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "app/stand/programs/AppModelCommon.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLineEdit.h"

namespace Ryn::Stand {

using Key = AppLayoutsTrProvider::Key;
using Communication::Stand::Quantity;
using Communication::Stand::unitTextPair;

// Adds the shared rows but loads no model, because ownModel and modelToForm are still pure virtual
// here. A derived constructor calls loadModel once its own fields exist.
AppLayoutCommon::AppLayoutCommon(const StandInfo& limits, QWidget* parent)
    : AbstractLayout(parent)
    , m_limits(limits)
    , m_factory(limits, textProvider(), this)
    , m_id(m_factory.idField())
    , m_refPos(m_factory.travelField())
    , m_units(m_factory.unitSystemField())
{
    addLineEditRow({&textProvider(), Key::Id}, m_id, {});
    addComboBoxRow({&textProvider(), Key::Units}, m_units, m_factory.unitSystemTexts(), {});
    addDoubleSpinBoxRow({&textProvider(), Key::RefPos}, m_refPos,
                        unitTextPair(Quantity::Length));
}

void AppLayoutCommon::inputChanged()
{
    if (sender() != static_cast<QObject*>(static_cast<QComboBox*>(m_units))) {
        if (!m_loading)
            fieldsToModel(sender());
        // A unit switch rewrites the fields; it is announced as a switch alone.
        if (!m_switchingUnits)
            emit dataChanged();
        return;
    }
    const UnitSystem unitSystem =
        Communication::Stand::parseUnitSystemCode(m_units->getValue().toString());
    // No item chosen: there is no system to convert to.
    if (unitSystem != UnitSystem::Imperial && unitSystem != UnitSystem::Metric)
        return;
    convertModelUnits(unitSystem);
    // The old flags are restored rather than cleared, because a switch can start inside loadModel,
    // whose loading must go on afterwards.
    const bool wasLoading = m_loading;
    const bool wasSwitching = m_switchingUnits;
    m_loading = true;
    m_switchingUnits = true;
    setFieldsUnitSystem(unitSystem);
    modelToForm();
    m_loading = wasLoading;
    m_switchingUnits = wasSwitching;
    emit unitSystemChanged(unitSystem);
}

void AppLayoutCommon::convertModelUnits(UnitSystem unitSystem)
{
    AppModelCommon& model = ownModel();
    if (unitSystem == model.unitSystem())
        return;
    // Converts while the model still names its old system; setUnitSystem must come second.
    m_origins.convert(model.unitFields(), model.unitSystem(), unitSystem, m_limits);
    model.setUnitSystem(unitSystem);
}

void AppLayoutCommon::loadModel()
{
    AppModelCommon& model = ownModel();
    m_origins.reset(model.unitFields(), model.unitSystem());
    const bool wasLoading = m_loading;
    m_loading = true;
    modelToForm();
    m_loading = wasLoading;
}

void AppLayoutCommon::adoptShownValues()
{
    takeShownValues();
    // Null means every field is read, not just a changed one.
    fieldsToModel(nullptr);
    AppModelCommon& model = ownModel();
    m_origins.reset(model.unitFields(), model.unitSystem());
}

void AppLayoutCommon::commonToForm(const AppModelCommon& model)
{
    // Units come first: if the choice changes, inputChanged switches the fields to the model's
    // system before the numbers are set.
    m_units->setValue(Communication::Stand::unitSystemCode(model.unitSystem()));
    m_id->setValue(model.id());
    m_refPos->setValue(model.referencePosition());
}

// The unit system is not read here; it changes through convertModelUnits, together with the
// values.
void AppLayoutCommon::commonFieldsToModel(const QObject* only, AppModelCommon& model) const
{
    if (takes(only, m_id))
        model.setId(m_id->getValue().toString());
    if (takes(only, m_refPos))
        model.setReferencePosition(number(m_refPos));
}

// Text that is not a number reads as 0.
double AppLayoutCommon::number(const GetSetInterface* field)
{
    return field->getValue().toDouble();
}

bool AppLayoutCommon::yesNo(const GetSetInterface* field)
{
    bool ok = false;
    return Communication::Stand::parseYesNoCode(field->getValue().toString(), &ok);
}

Direction AppLayoutCommon::direction(const GetSetInterface* field)
{
    return Communication::Stand::parseDirectionCode(field->getValue().toString());
}

} // namespace Ryn::Stand

#include "moc_AppLayoutCommon.cpp"
