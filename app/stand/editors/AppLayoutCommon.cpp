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
        formToModel();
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
    const bool wasLoading = m_loading;
    const bool wasSwitching = m_switchingUnits;
    m_loading = true;
    m_switchingUnits = true;
    setFieldsUnitSystem(unitSystem);
    modelToForm();
    m_loading = wasLoading;
    m_switchingUnits = wasSwitching;
    if (!m_loading)
        formToModel();
    emit unitSystemChanged(unitSystem);
}

void AppLayoutCommon::loadModel()
{
    const bool wasLoading = m_loading;
    m_loading = true;
    modelToForm();
    m_loading = wasLoading;
    if (!m_loading)
        formToModel();
}

void AppLayoutCommon::commonToForm(const AppModelCommon& model)
{
    m_units->setValue(Communication::Stand::unitSystemCode(model.unitSystem()));
    m_id->setValue(model.id());
    m_refPos->setValue(model.referencePosition());
}

void AppLayoutCommon::formToCommon(AppModelCommon& model) const
{
    model.setId(m_id->getValue().toString());
    model.setReferencePosition(m_refPos->getValue().toDouble());
}

} // namespace Ryn::Stand

#include "moc_AppLayoutCommon.cpp"
