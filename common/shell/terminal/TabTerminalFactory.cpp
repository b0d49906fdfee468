/*
 * Assembles the page in dependency order: texts, menu and commands first, then the page, then its
 * links to the log handler and signal handler.
 */
#include "common/shell/terminal/TabTerminalFactory.h"

#include "common/data/widgets/KivoContextMenu.h"
#include "common/shell/close/ProgramStopper.h"
#include "common/shell/notices/ConnectionStateChangeMessageBoxHandler.h"
#include "common/shell/terminal/GaugeTerminalDependencyCreator.h"
#include "common/shell/terminal/LogModelHandler.h"
#include "common/shell/terminal/TabTerminal.h"
#include "common/shell/terminal/TabTerminalTrProvider.h"
#include "common/shell/terminal/TerminalSignalHandler.h"

namespace Common {

TabTerminal* createTabTerminal(const TabTerminalDeps& deps, ITerminalDependencyCreator* creator,
                               QWidget* parent)
{
    auto* provider = new TabTerminalTrProvider;
    // Lives only for this call, so the menu and commands are taken from it before returning.
    GaugeTerminalDependencyCreator builtIn;
    ITerminalDependencyCreator& source = creator ? *creator : builtIn;
    KivoContextMenu* menu = source.createContextMenu();
    auto* tab = new TabTerminal(*provider, deps.terminalBoxes, deps.echoCheckEnabled,
                                source.defaultCommands(), menu, parent);
    // The page needs the provider in its constructor, so ownership can pass to the page only
    // afterwards.
    provider->setParent(tab);
    // The flags are passed again because setParent with a parent alone resets them, and the menu
    // would stop being a popup window.
    menu->setParent(tab, menu->windowFlags());

    tab->setLogWidgetManager(&deps.logHandler);
    QObject::connect(tab, &TabTerminal::sendString, &deps.signalHandler,
                     &TerminalSignalHandler::onSendString);
    QObject::connect(tab, &TabTerminal::checkConnection, &deps.signalHandler,
                     &TerminalSignalHandler::onCheckConnection);
    if (deps.stopper && deps.connectionBoxes) {
        auto* boxes = deps.connectionBoxes;
        // The actions capture the pointer by value, so they do not depend on deps, but the handler
        // must still exist when they run.
        deps.stopper->addStopAction([boxes] { boxes->disableMessages(); },
                                    [boxes] { boxes->enableMessages(); });
    }
    return tab;
}

} // namespace Common
