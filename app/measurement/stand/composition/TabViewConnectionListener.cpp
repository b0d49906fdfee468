/*
 * Prepares the tab for a newly connected stand. It drops what the panels knew of the previous one,
 * loads the saved choice under the device's key, tells the program controller, and then selects
 * the saved program through AppSwitcher.
 */
#include "app/measurement/stand/composition/TabViewConnectionListener.h"

#include "app/measurement/stand/ProfileSavedSettings.h"
#include "app/measurement/stand/composition/AppSwitcher.h"
#include "app/measurement/stand/composition/ConnectionHandledFlag.h"
#include "app/measurement/stand/execution/AppController.h"
#include "app/measurement/stand/manual/DraftWidget.h"
#include "app/stand/editors/AggregatedProfileWidget.h"
#include "common/communication/records/DeviceConnectionInfo.h"

namespace Ryn::Stand {

TabViewConnectionListener::TabViewConnectionListener(AppController& program,
                                                     ProfileSavedSettings& savedChoice,
                                                     AppSwitcher& switcher,
                                                     ConnectionHandledFlag& connectionHandled,
                                                     AggregatedProfileWidget& profilePanel,
                                                     DraftWidget& manualPanel)
    : m_program(program)
    , m_savedChoice(savedChoice)
    , m_switcher(switcher)
    , m_connectionHandled(connectionHandled)
    , m_profilePanel(profilePanel)
    , m_manualPanel(manualPanel)
{
}

void TabViewConnectionListener::onConnected(const Common::Communication::DeviceConnectionInfo& info)
{
    const QString key = ProfileSavedSettings::keyOf(info.device);
    // An earlier connection left the flag set; without this, a reconnect would skip
    // loadDefaultVals() in select().
    m_connectionHandled.clear();
    m_profilePanel.reset();
    m_manualPanel.forgetStand();
    m_manualPanel.updateFromStandInfo();
    // Loaded before the next two steps: the program controller shares m_savedChoice, and app()
    // below must answer for this stand.
    m_savedChoice.load(key);
    m_program.onConnection(info.device);
    // The flag is clear: the choice brings the saved profile and interval.
    m_switcher.select(m_savedChoice.app());
    // Set only after select() has returned, so a nested select() caused by the box index still
    // loads the saved values.
    m_connectionHandled.set();
}

} // namespace Ryn::Stand
