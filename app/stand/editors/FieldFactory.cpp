/*
 * Builds the input fields of the parameter forms, each made for the limits of one stand. The
 * public getters choose a kind of value or a list of codes and hand over to countField(),
 * decimalField() or combo(), which look up ranges or texts and create the widget. Those three pass
 * the widget through guarded(), so a wheel turn over an idle field changes nothing. Texts and
 * codes of a combo box are matched by position, so both lists need the same order and length.
 */
#include "app/stand/editors/FieldFactory.h"

#include "app/stand/editors/AppLayoutsTrProvider.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLineEdit.h"
#include "common/data/widgets/KivoSpinBox.h"
#include "common/data/widgets/WheelOnlyWhenFocused.h"

namespace Ryn::Stand {

namespace {
using Key = AppLayoutsTrProvider::Key;

// The forms scroll: a wheel turned over a field the user is not editing
// scrolls the form and leaves the value that would be uploaded alone.
template<typename Field>
Field* guarded(Field* field)
{
    // No pointer to the guard is kept here; it is tied only to the field it receives.
    new Common::WheelOnlyWhenFocused(field);
    return field;
}
} // namespace

// The limits are copied, but the text provider is held by reference and must outlive the factory
// and the text getters made from it, which receive its address.
FieldFactory::FieldFactory(const StandInfo& limits, const ITranslationProvider& texts,
                           QWidget* parent)
    : m_parent(parent)
    , m_limits(limits)
    , m_texts(texts)
{
}

KivoSpinBox* FieldFactory::secondsField() const
{
    return countField(FieldKind::Seconds);
}

KivoSpinBox* FieldFactory::cyclesField() const
{
    return countField(FieldKind::Cycles);
}

KivoSpinBox* FieldFactory::stepsField() const
{
    return countField(FieldKind::Steps);
}

KivoLineEdit* FieldFactory::idField() const
{
    // A text field has no value for the wheel to step, so it is made without guarded().
    return new KivoLineEdit(kIdLength, m_parent);
}

KivoDoubleSpinBoxStand* FieldFactory::speedField() const
{
    auto* field = decimalField(FieldKind::Speed);
    // A new field starts in imperial, so the one decimal applies at once and the zero decimals
    // wait for the switch to metric.
    field->setImperialDecimals(1);
    field->setMetricDecimals(0);
    return field;
}

KivoDoubleSpinBoxStand* FieldFactory::travelField() const
{
    auto* field = decimalField(FieldKind::Length);
    field->setImperialDecimals(3);
    field->setMetricDecimals(2);
    return field;
}

KivoDoubleSpinBoxStand* FieldFactory::forceField() const
{
    return decimalField(FieldKind::Force);
}

KivoDoubleSpinBoxStand* FieldFactory::toleranceField() const
{
    return decimalField(FieldKind::Tolerance);
}

KivoComboBox* FieldFactory::yesNoField() const
{
    return combo(yesNoTexts(), {QStringLiteral("Y"), QStringLiteral("N")});
}

KivoComboBox* FieldFactory::directionField() const
{
    // The codes stay UL and DR on every stand; only the texts beside them depend on the model, see
    // directionTexts().
    return combo(directionTexts(), {QStringLiteral("UL"), QStringLiteral("DR")});
}

KivoComboBox* FieldFactory::cycleModeField() const
{
    return combo(cycleModeTexts(), {QStringLiteral("T"), QStringLiteral("C")});
}

KivoComboBox* FieldFactory::unitSystemField() const
{
    return combo(unitSystemTexts(), {QStringLiteral("I"), QStringLiteral("M")});
}

KivoComboBox* FieldFactory::actionField() const
{
    // One entry for each text of actionTexts(); a further action needs both lists extended.
    return combo(actionTexts(), {QString(), QString(), QString()});
}

TranslationListGetter FieldFactory::yesNoTexts() const
{
    return TranslationListGetter({Key::Yes, Key::No}, &m_texts);
}

TranslationListGetter FieldFactory::directionTexts() const
{
    // With modelWithoutH at 1 the code UL reads as Up and DR as Down; with 0 the same codes read
    // as Left and Right. The upward or left text must stay first to match directionField().
    if (isVertical(m_limits))
        return TranslationListGetter({Key::Up, Key::Down}, &m_texts);
    return TranslationListGetter({Key::Left, Key::Right}, &m_texts);
}

TranslationListGetter FieldFactory::cycleModeTexts() const
{
    return TranslationListGetter({Key::TimeMode, Key::CyclesCountMode}, &m_texts);
}

TranslationListGetter FieldFactory::unitSystemTexts() const
{
    return TranslationListGetter({Key::Imperial, Key::Metric}, &m_texts);
}

TranslationListGetter FieldFactory::actionTexts() const
{
    return TranslationListGetter({Key::Move, Key::Hold, Key::ConstForce}, &m_texts);
}

KivoSpinBox* FieldFactory::countField(FieldKind kind) const
{
    // Counts and seconds know no unit system.
    const FieldRange range = fieldRange(kind, UnitSystem::Metric, m_limits);
    // int() cuts off a fraction, so a maximum of 99.9 would let the field go up to 99.
    return guarded(new KivoSpinBox(int(range.min), int(range.max), m_parent));
}

KivoDoubleSpinBoxStand* FieldFactory::decimalField(FieldKind kind) const
{
    // Both ranges are handed over at once, so the field can change unit system later without the
    // factory. All four bounds are plain doubles: swapped arguments would still compile.
    const FieldRange imperial = fieldRange(kind, UnitSystem::Imperial, m_limits);
    const FieldRange metric = fieldRange(kind, UnitSystem::Metric, m_limits);
    return guarded(
        new KivoDoubleSpinBoxStand(imperial.min, imperial.max, metric.min, metric.max, m_parent));
}

KivoComboBox* FieldFactory::combo(const TranslationListGetter& texts,
                                  const QStringList& values) const
{
    return guarded(new KivoComboBox(texts.texts(), values, m_parent));
}

} // namespace Ryn::Stand
