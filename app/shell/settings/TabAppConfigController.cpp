/*
 * Passes the tab's requests on to the wrapper, the label handler and the model controller, and
 * holds no settings of its own.
 */
#include "app/shell/settings/TabAppConfigController.h"

#include "common/data/csv/appmodel/IMessageReceiver.h"
#include "common/data/csv/appmodel/ModelController.h"
#include "common/data/settings/KivoModelWrapper.h"

namespace Ryn {

// Only the addresses are kept, so all three objects must outlive this one; AppConfigTabBundle
// ensures that by declaring the controller last.
TabAppConfigController::TabAppConfigController(
    Common::AppModel::CsvSettings::LabelHandler& labelHandler,
    Common::AppModel::CsvSettings::ModelController& modelController,
    Common::KivoModel::KivoModelWrapper& wrapper)
    : m_labelHandler(&labelHandler), m_modelController(&modelController), m_wrapper(&wrapper)
{
}

void TabAppConfigController::setSettingsView(QTableView* view)
{
    // The view is attached first, then given its title spans from the same wrapper.
    Common::KivoModel::KivoModelWrapper::attachView(view, *m_wrapper);
    Common::KivoModel::KivoModelWrapper::applyTitleSpans(view, *m_wrapper);
}

void TabAppConfigController::setMessageLabel(QLabel* label)
{
    m_labelHandler->setLabel(label);
}

void TabAppConfigController::saveSettings()
{
    m_modelController->save();
}

} // namespace Ryn
