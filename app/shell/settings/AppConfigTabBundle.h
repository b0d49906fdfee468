#pragma once

#include "app/shell/settings/TabAppConfigController.h"
#include "common/data/csv/appmodel/IMessageReceiver.h"
#include "common/data/csv/appmodel/ModelController.h"
#include "common/data/settings/KivoModelWrapper.h"

class ITranslationProvider;

namespace Common::CSV {
class ISettings;
}

namespace Ryn {

// Everything behind the application settings tab: the settings model with
// its CSV rows on the system separators, the CSV warning's label handler and
// the tab's controller. The program context owns it and builds the tab over
// controller():
//
//   AppConfigTabBundle bundle(csvSettings, appModelTexts);
//   bundle.loadSettings();                 // the stored separators
//   auto* tab = new TabAppConfig(tabTexts, bundle.controller());
//   retranslator.addRetranslatable(&bundle.wrapper());
//   retranslator.addRetranslatable(&bundle.modelController()); // the warning
//
// The tab's table shows the bundle's model: the tab goes first.
class AppConfigTabBundle
{
public:
    AppConfigTabBundle(Common::CSV::ISettings& csvSettings, const ITranslationProvider& texts);

    AppConfigTabBundle(const AppConfigTabBundle&) = delete;
    AppConfigTabBundle& operator=(const AppConfigTabBundle&) = delete;

    // The stored "CsvSettings" into the model (and the CSV settings).
    void loadSettings();

    ITabAppConfigController& controller() { return m_controller; }
    Common::KivoModel::KivoModelWrapper& wrapper() { return m_wrapper; }
    Common::AppModel::CsvSettings::ModelController& modelController() { return m_modelController; }

private:
    Common::KivoModel::KivoModelWrapper m_wrapper;
    Common::AppModel::CsvSettings::ModelController m_modelController;
    Common::AppModel::CsvSettings::LabelHandler m_labelHandler;
    TabAppConfigController m_controller;
};

} // namespace Ryn
