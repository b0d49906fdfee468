#pragma once

#include "app/shell/settings/ITabAppConfigController.h"

namespace Common::AppModel::CsvSettings {
class LabelHandler;
class ModelController;
} // namespace Common::AppModel::CsvSettings

namespace Common::KivoModel {
class KivoModelWrapper;
}

namespace Ryn {

// Binds the settings model to the tab's table, the CSV warning to its label,
// and stores the CSV settings on request.
class TabAppConfigController : public ITabAppConfigController
{
public:
    TabAppConfigController(Common::AppModel::CsvSettings::LabelHandler& labelHandler,
                           Common::AppModel::CsvSettings::ModelController& modelController,
                           Common::KivoModel::KivoModelWrapper& wrapper);

    void setSettingsView(QTableView* view) override;
    void setMessageLabel(QLabel* label) override;
    void saveSettings() override;

private:
    Common::AppModel::CsvSettings::LabelHandler* m_labelHandler;
    Common::AppModel::CsvSettings::ModelController* m_modelController;
    Common::KivoModel::KivoModelWrapper* m_wrapper;
};

} // namespace Ryn
