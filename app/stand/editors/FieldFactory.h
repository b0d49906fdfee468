#pragma once

#include "app/communication/codec/StandInfo.h"
#include "app/stand/programs/FieldRanges.h"
#include "common/shell/translation/TranslationListGetter.h"

class ITranslationProvider;
class KivoComboBox;
class KivoDoubleSpinBoxStand;
class KivoLineEdit;
class KivoSpinBox;
class QWidget;

namespace Ryn::Stand {

// Makes the fields of the parameter forms with their decimals and options and
// the ranges the program reader also applies (FieldRanges); the limits of the
// stand bound every length. The parent widget owns each field made.
class FieldFactory
{
public:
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
    KivoSpinBox* countField(FieldKind kind) const;
    KivoDoubleSpinBoxStand* decimalField(FieldKind kind) const;
    KivoComboBox* combo(const TranslationListGetter& texts, const QStringList& values) const;

    QWidget* m_parent;
    StandInfo m_limits;
    const ITranslationProvider& m_texts;
};

} // namespace Ryn::Stand
