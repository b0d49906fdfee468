#pragma once

#include "common/data/csv/appmodel/AppModelCommonTrProvider.h"
#include "common/data/csv/appmodel/IModelChangeHandler.h"
#include "common/data/csv/appmodel/ModelSignalDispatcher.h"
#include "common/shell/translation/IRetranslatable.h"

class ITranslationProvider;

namespace Common::CSV {
class ISettings;
}

namespace Common::KivoModel {
class KivoModelWrapper;
}

namespace Common::AppModel::CsvSettings {

class IMessageReceiver;

// Binds the CSV section of the settings table to the CSV settings, stores it
// and warns while column and decimal separator are both a comma.
class ModelController : public ISettingSavable, public IModelChangeHandler, public IRetranslatable
{
public:
    ModelController(KivoModel::KivoModelWrapper& wrapper, CSV::ISettings& settings,
                    IMessageReceiver& receiver);

    void save() override;
    void onModelChanged(int id, const QVariant& value) override;
    void retranslate() override;

    static void addItems(KivoModel::KivoModelWrapper& wrapper, const ITranslationProvider& provider);
    // The settings start on the system separators.
    void applyDefaults();
    void load();

private:
    void showWarning();

    KivoModel::KivoModelWrapper& m_wrapper;
    CSV::ISettings& m_settings;
    IMessageReceiver& m_receiver;
    ModelSignalDispatcher m_dispatcher;
    AppModelCommonTrProvider m_texts;
};

} // namespace Common::AppModel::CsvSettings
