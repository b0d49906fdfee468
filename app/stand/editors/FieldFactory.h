#pragma once

#include "app/communication/codec/StandInfo.h"
#include "common/shell/translation/TranslationListGetter.h"

class ITranslationProvider;
class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoLineEdit;
class KivoSpinBox;
class QWidget;

namespace Ryn::Stand {

// Makes the fields of the parameter forms with their ranges, decimals and
// options; the limits of the stand bound every length. The parent widget owns
// each field made.
class FieldFactory
{
public:
    static constexpr int kMaxSeconds = 360000;
    static constexpr int kMaxCycles = 60000;
    static constexpr int kMaxSteps = 12;
    static constexpr int kIdLength = 15;

    FieldFactory(const StandInfo& limits, const ITranslationProvider& texts, QWidget* parent);

    static bool isVertical(const StandInfo& limits) { return limits.modelWithoutH != 0; }

    KivoSpinBox* secondsField() const;
    KivoSpinBox* cyclesField() const;
    KivoSpinBox* stepsField() const;
    KivoLineEdit* idField() const;
    KivoDoubleSpinBoxStand* speedField() const;
    KivoDoubleSpinBoxStand* travelField() const;
    KivoDoubleSpinBoxStand* forceField() const;
    KivoDoubleSpinBoxStand* toleranceField() const;
    KivoComboBox* yesNoField() const;
    KivoComboBox* directionField() const;
    KivoComboBox* cycleModeField() const;
    KivoComboBox* unitSystemField() const;
    KivoComboBox* actionField() const;

    TranslationListGetter yesNoTexts() const;
    TranslationListGetter directionTexts() const;
    TranslationListGetter cycleModeTexts() const;
    TranslationListGetter unitSystemTexts() const;
    TranslationListGetter actionTexts() const;

private:
    KivoComboBox* combo(const TranslationListGetter& texts, const QStringList& values) const;

    QWidget* m_parent;
    StandInfo m_limits;
    const ITranslationProvider& m_texts;
};

} // namespace Ryn::Stand
