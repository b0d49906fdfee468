#include "app/stand/editors/PeakLayout.h"

#include "app/communication/codec/StandCodec.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/KivoComboBox.h"

namespace Ryn::Stand {

using Key = AppLayoutsTrProvider::Key;
using namespace Communication::Stand;

PeakLayout::PeakLayout(const StandInfo& limits, QWidget* parent)
    : AppLayoutCommon(limits, parent)
    , m_speed(factory().speedField())
    , m_distance(factory().travelField())
    , m_loadStop(factory().forceField())
    , m_direction(factory().directionField())
    , m_autoReturn(factory().yesNoField())
{
    const ITranslationProvider* texts = &textProvider();
    addDoubleSpinBoxRow({texts, Key::Speed}, m_speed, unitTextPair(Quantity::Speed));
    addDoubleSpinBoxRow({texts, Key::Distance}, m_distance, unitTextPair(Quantity::Length));
    addDoubleSpinBoxRow({texts, Key::LoadStop}, m_loadStop, unitTextPair(Quantity::Force));
    addComboBoxRow({texts, Key::Direction}, m_direction, factory().directionTexts(), {});
    addComboBoxRow({texts, Key::AutoReturn}, m_autoReturn, factory().yesNoTexts(), {});
    loadModel();
}

void PeakLayout::setModel(const PeakApp& model)
{
    m_model = model;
    loadModel();
}

void PeakLayout::formToModel()
{
    if (isLoading())
        return;
    const Direction direction = parseDirectionCode(m_direction->getValue().toString());
    bool ok = false;
    const bool autoReturn = parseYesNoCode(m_autoReturn->getValue().toString(), &ok);
    m_model.setSpeed(m_speed->getValue().toDouble());
    m_model.setDistance(m_distance->getValue().toDouble());
    m_model.setLoadStop(m_loadStop->getValue().toDouble());
    m_model.setDirection(direction);
    m_model.setAutoReturn(autoReturn);
    formToCommon(m_model);
}

void PeakLayout::convertModelUnits(UnitSystem unitSystem)
{
    m_model.convertUnitSystem(unitSystem, limits());
}

void PeakLayout::modelToForm()
{
    commonToForm(m_model);
    m_speed->setValue(m_model.speed());
    m_distance->setValue(m_model.distance());
    m_loadStop->setValue(m_model.loadStop());
    m_direction->setValue(directionCode(m_model.direction(), true, false));
    m_autoReturn->setValue(yesNoCode(m_model.autoReturn()));
}

} // namespace Ryn::Stand

#include "moc_PeakLayout.cpp"
