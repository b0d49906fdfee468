/*
 * Shows the search settings dialog modally: run() builds it on the stack and returns only once it
 * is closed, working on references, so the message boxes and both settings objects must outlive
 * the runner.
 */
#include "common/search/settings/SearchSettingsDialogRunner.h"

#include "common/search/settings/SearchSettingsDialog.h"

namespace Common {

SearchSettingsDialogRunner::SearchSettingsDialogRunner(IMessageBoxesSearch& messages,
                                                       BaudRateSettings& bauds,
                                                       SearchModeSettings& modes, bool showModes)
    : m_messages(messages), m_bauds(bauds), m_modes(modes), m_showModes(showModes)
{
}

void SearchSettingsDialogRunner::run()
{
    SearchSettingsDialog dialog(m_messages, m_bauds, m_modes, m_showModes);
    dialog.exec();
}

} // namespace Common
