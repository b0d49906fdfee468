#pragma once

#include "common/search/settings/ISearchSettingsDialogRunner.h"

namespace Common {

class BaudRateSettings;
class IMessageBoxesSearch;
class SearchModeSettings;

// Runs the search settings dialog modally, built afresh from the current
// settings each time.
class SearchSettingsDialogRunner : public ISearchSettingsDialogRunner
{
public:
    SearchSettingsDialogRunner(IMessageBoxesSearch& messages, BaudRateSettings& bauds,
                               SearchModeSettings& modes, bool showModes);

    void run() override;

private:
    IMessageBoxesSearch& m_messages;
    BaudRateSettings& m_bauds;
    SearchModeSettings& m_modes;
    bool m_showModes;
};

} // namespace Common
