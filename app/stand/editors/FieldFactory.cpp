#include "app/stand/editors/FieldFactory.h"

#include "app/stand/editors/AppLayoutsTrProvider.h"
#include "app/stand/editors/KivoDoubleSpinBoxStand.h"
#include "common/data/widgets/KivoComboBox.h"
#include "common/data/widgets/KivoLineEdit.h"
#include "common/data/widgets/KivoSpinBox.h"
#include "common/data/widgets/WheelOnlyWhenFocused.h"

namespace Ryn::Stand {

namespace {
constexpr double kSpeedMinIn = 0.4;
constexpr double kSpeedMaxIn = 11.8;
constexpr double kSpeedMinMm = 10.0;
constexpr double kSpeedMaxMm = 300.0;
constexpr double kForceMaxLbf = 112.0;
constexpr double kForceMaxN = 500.0;
constexpr double kToleranceMax = 2.5;
using Key = AppLayoutsTrProvider::Key;

// The forms scroll: a wheel turned over a field the user is not editing
// scrolls the form and leaves the value that would be uploaded alone.
template<typename Field>
Field* guarded(Field* field)
{
    new Common::WheelOnlyWhenFocused(field);
    return field;
}
} // namespace

FieldFactory::FieldFactory(const StandInfo& limits, const ITranslationProvider& texts,
                           QWidget* parent)
    : m_parent(parent)
    , m_limits(limits)
    , m_texts(texts)
{
}

KivoSpinBox* FieldFactory::secondsField() const
{
    return guarded(new KivoSpinBox(0, kMaxSeconds, m_parent));
}

KivoSpinBox* FieldFactory::cyclesField() const
{
    return guarded(new KivoSpinBox(1, kMaxCycles, m_parent));
}

KivoSpinBox* FieldFactory::stepsField() const
{
    return guarded(new KivoSpinBox(1, kMaxSteps, m_parent));
}

KivoLineEdit* FieldFactory::idField() const
{
    return new KivoLineEdit(kIdLength, m_parent);
}

KivoDoubleSpinBoxStand* FieldFactory::speedField() const
{
    auto* field = guarded(new KivoDoubleSpinBoxStand(kSpeedMinIn, kSpeedMaxIn, kSpeedMinMm,
                                                     kSpeedMaxMm, m_parent));
    field->setImperialDecimals(1);
    field->setMetricDecimals(0);
    return field;
}

KivoDoubleSpinBoxStand* FieldFactory::travelField() const
{
    auto* field = guarded(
        new KivoDoubleSpinBoxStand(0.0, m_limits.travelIn, 0.0, m_limits.travelMm, m_parent));
    field->setImperialDecimals(3);
    field->setMetricDecimals(2);
    return field;
}

KivoDoubleSpinBoxStand* FieldFactory::forceField() const
{
    return guarded(new KivoDoubleSpinBoxStand(0.0, kForceMaxLbf, 0.0, kForceMaxN, m_parent));
}

KivoDoubleSpinBoxStand* FieldFactory::toleranceField() const
{
    return guarded(
        new KivoDoubleSpinBoxStand(0.0, kToleranceMax, 0.0, kToleranceMax, m_parent));
}

KivoComboBox* FieldFactory::yesNoField() const
{
    return combo(yesNoTexts(), {QStringLiteral("Y"), QStringLiteral("N")});
}

KivoComboBox* FieldFactory::directionField() const
{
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
    return combo(actionTexts(), {QString(), QString(), QString()});
}

TranslationListGetter FieldFactory::yesNoTexts() const
{
    return TranslationListGetter({Key::Yes, Key::No}, &m_texts);
}

TranslationListGetter FieldFactory::directionTexts() const
{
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

KivoComboBox* FieldFactory::combo(const TranslationListGetter& texts,
                                  const QStringList& values) const
{
    return guarded(new KivoComboBox(texts.texts(), values, m_parent));
}

} // namespace Ryn::Stand
