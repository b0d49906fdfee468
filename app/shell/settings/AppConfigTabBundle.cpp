#include "app/shell/settings/AppConfigTabBundle.h"

namespace Ryn {

AppConfigTabBundle::AppConfigTabBundle(Common::CSV::ISettings& csvSettings,
                                       const ITranslationProvider& texts)
    // The model controller only keeps the label handler's address until the body.
    : m_modelController(m_wrapper, csvSettings, m_labelHandler)
    , m_controller(m_labelHandler, m_modelController, m_wrapper)
{
    Common::AppModel::CsvSettings::ModelController::addItems(m_wrapper, texts);
    m_modelController.applyDefaults();
}

void AppConfigTabBundle::loadSettings()
{
    m_modelController.load();
}

} // namespace Ryn
