/*
 * Edits the parameters of a peak program: the fields come from the shared factory, and the rows
 * add labels and units. setModel() stores a program and loads it into the form, while
 * fieldsToModel() and modelToForm() carry the values between m_model and the fields. The
 * parameters every program has are left to the common helpers of the base.
 */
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
    // Done here and not in the base constructor, where m_model would not exist yet and virtual
    // calls would not reach this class. Loading comes first, so that adopting reads fields filled
    // from the default program.
    loadModel();
    adoptShownValues();
}

void PeakLayout::setModel(const PeakApp& model)
{
    m_model = model;
    loadModel();
}

void PeakLayout::fieldsToModel(const QObject* only)
{
    // Separate tests and no else chain, so one call can take over several fields; those that
    // takes() refuses keep their exact value in the model.
    if (takes(only, m_speed))
        m_model.setSpeed(number(m_speed));
    if (takes(only, m_distance))
        m_model.setDistance(number(m_distance));
    if (takes(only, m_loadStop))
        m_model.setLoadStop(number(m_loadStop));
    if (takes(only, m_direction))
        m_model.setDirection(direction(m_direction));
    if (takes(only, m_autoReturn))
        m_model.setAutoReturn(yesNo(m_autoReturn));
    commonFieldsToModel(only, m_model);
}

void PeakLayout::modelToForm()
{
    commonToForm(m_model);
    m_speed->setValue(m_model.speed());
    m_distance->setValue(m_model.distance());
    m_loadStop->setValue(m_model.loadStop());
    // The field is set by code, not by index, so the code must be one of those given in
    // FieldFactory::directionField().
    m_direction->setValue(directionCode(m_model.direction(), true, false));
    m_autoReturn->setValue(yesNoCode(m_model.autoReturn()));
}

} // namespace Ryn::Stand

#include "moc_PeakLayout.cpp"
