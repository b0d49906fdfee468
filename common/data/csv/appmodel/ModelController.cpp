/*
 * Links the CSV rows of the settings table to the live CSV settings. A changed row arrives as id
 * and index, is turned into a separator and set, and then the warning about equal separators is
 * worked out again. Loading and saving go through the functions of CsvSettings and work on the
 * table's rows, not on the settings object.
 */
#include "common/data/csv/appmodel/ModelController.h"

#include "common/data/csv/ISettings.h"
#include "common/data/csv/appmodel/CsvSettingsChoices.h"
#include "common/data/csv/appmodel/IMessageReceiver.h"
#include "common/data/csv/appmodel/KivoCsvColumnSeparator.h"
#include "common/data/settings/KivoDecimalSeparatorItem.h"
#include "common/data/settings/KivoModelWrapper.h"
#include "common/shell/translation/TranslatedText.h"

namespace Common::AppModel::CsvSettings {

namespace {

using Key = AppModelCommonTrProvider::Key;

QVector<TranslatedText> texts(const ITranslationProvider& provider, const QVector<int>& keys)
{
    QVector<TranslatedText> result;
    for (const int key : keys)
        result.append(TranslatedText(&provider, key));
    return result;
}

} // namespace

ModelController::ModelController(KivoModel::KivoModelWrapper& wrapper, CSV::ISettings& settings,
                                 IMessageReceiver& receiver)
    : m_wrapper(wrapper)
    , m_settings(settings)
    , m_receiver(receiver)
    , m_dispatcher(*this)
{
    // The signal goes to the dispatcher member, which was built with this controller as its
    // target.
    QObject::connect(&m_wrapper, &KivoModel::KivoModelWrapper::parameterChanged, &m_dispatcher,
                     &ModelSignalDispatcher::onParameterChanged);
}

void ModelController::addItems(KivoModel::KivoModelWrapper& wrapper,
                               const ITranslationProvider& provider)
{
    wrapper.addTitle(TranslatedText(&provider, Key::CsvSettingsTitle));
    wrapper.addItem(TranslatedText(&provider, Key::DecimalSeparatorName),
                    new KivoModel::KivoDecimalSeparatorItem(
                        DecimalSeparatorId,
                        texts(provider, {Key::DecimalSystemDefault, Key::DecimalDot, Key::DecimalComma}),
                        int(DecimalSeparatorChoice::Default), int(DecimalSeparatorChoice::Default)));
    // The texts must follow ColumnSeparatorChoice, because the row's value is the index in this
    // list. Tab therefore comes before the vertical bar (3 and 4), although their keys run the
    // other way (7 and 6).
    wrapper.addItem(TranslatedText(&provider, Key::ColumnSeparatorName),
                    new KivoModel::KivoCsvColumnSeparator(
                        ColumnSeparatorId,
                        texts(provider, {Key::ColumnSystemDefault, Key::ColumnComma,
                                         Key::ColumnSemicolon, Key::ColumnTab,
                                         Key::ColumnVerticalBar}),
                        int(ColumnSeparatorChoice::SystemDefault),
                        int(ColumnSeparatorChoice::SystemDefault)));
}

void ModelController::applyDefaults()
{
    // Sets the settings directly and leaves the table's rows as they are. The first call may
    // compare the new decimal separator with the old column separator; the second call settles the
    // warning.
    onModelChanged(DecimalSeparatorId, int(DecimalSeparatorChoice::Default));
    onModelChanged(ColumnSeparatorId, int(ColumnSeparatorChoice::SystemDefault));
}

void ModelController::load()
{
    CsvSettings::load(m_wrapper);
}

void ModelController::save()
{
    CsvSettings::save(m_wrapper);
}

void ModelController::onModelChanged(int id, const QVariant& value)
{
    switch (id) {
    case DecimalSeparatorId:
        // The index is checked by decimalChoice first: a value that is no number gives 0 from
        // toInt and so the default entry.
        m_settings.setDecimalSeparator(decimalSeparator(decimalChoice(value.toInt())));
        break;
    case ColumnSeparatorId:
        m_settings.setColumnSeparator(columnSeparator(columnChoice(value.toInt())));
        break;
    default:
        // Rows of other sections leave the settings and the warning untouched.
        return;
    }
    showWarning();
}

void ModelController::retranslate()
{
    // The message was sent as finished text, so it has to be translated and sent again after a
    // language change.
    showWarning();
}

void ModelController::showWarning()
{
    // Reads both values back from the settings, so a change of either row can raise or clear the
    // warning. Only the comma is tested, as a semicolon, tab or bar is never a decimal separator
    // choice.
    const bool same = m_settings.columnSeparator() == QLatin1String(",") && !m_settings.isDotDecimal();
    // The empty text takes an earlier warning away once the separators differ.
    m_receiver.showMessage(same ? m_texts.translate(Key::SameSeparatorsWarning) : QString());
}

} // namespace Common::AppModel::CsvSettings
