#pragma once

#include "app/communication/controllers/HLStandController.h"
#include "app/measurement/texts/TabConfigTranslationProvider.h"
#include "app/shell/ConnectedDeviceType.h"
#include "app/shell/handlers/GuiTabsEnabler.h"
#include "app/stand/config/CConfigWidget.h"
#include "app/stand/config/CTabStandConfig.h"
#include "app/stand/config/TabStandConfigController.h"
#include "common/communication/records/DeviceConnectionInfo.h"
#include "common/search/tab/ITabSearchingController.h"
#include "common/search/tab/TabSearching.h"
#include "common/search/tab/TabSearchingTrProvider.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "tests/app/stand/config/ConfigDeps.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>

// The pages beside the stand page that follow the stand controller as the
// shell wires them: the Search page and the stand configuration page, both
// kept out of reach by the tabs' enabler while the stand runs. Neither is
// on display, as when the stand page is; no search is ever started.
struct ShellPages
{
    // The search itself is not played: its page only has to be there.
    struct IdleSearch : Common::ITabSearchingController
    {
        void searchClicked() override {}
        void stopClicked() override {}
        void setTab(Common::ITabSearching*) override {}
        void updateConnectButton() override {}
        void onTabShown() override {}
        void connectClicked(int) override {}
        void disconnectClicked() override {}
        void searchSettingsClicked() override {}
        void retranslateTable() override {}
        QAbstractItemModel* tableModel() override { return &found; }
        QStandardItemModel found;
    };

    explicit ShellPages(Ryn::Stand::HLStandController& stand)
        : config(deps, stand.standInfoGetter(), stand)
    {
        config.attachConfigWidget();
        tabs.setConnectedDeviceType(Ryn::ConnectedDeviceType::Stand);
        QObject::connect(&stand, &Ryn::Stand::HLStandController::runningStateChanged, &configTab,
                         [this](bool running) { tabs.setRunning(running); });
        QObject::connect(&stand, &Ryn::Stand::HLStandController::connected, &configTab,
                         [this] { config.onConnected(Common::Communication::DeviceConnectionInfo()); });
    }

    // What of both pages is out of reach (empty when all is usable): their
    // tabs, the Search page's own controls (no search is under way), and at
    // `ready` the configuration page's own controls, which nothing but a run
    // takes away.
    QString outOfReach(bool ready) const
    {
        QStringList out;
        for (const Common::AbstractGuiTab* page : {static_cast<const Common::AbstractGuiTab*>(&search),
                                                   static_cast<const Common::AbstractGuiTab*>(&configTab)})
            if (!page->tabButton()->isEnabled() || !page->menuAction()->isEnabled())
                out << QStringLiteral("the %1 page's tab").arg(page->title());
        const auto* searchButton = search.findChild<QPushButton*>(QStringLiteral("searchButton"));
        if (!searchButton || !searchButton->isEnabled())
            out << QStringLiteral("the Search page's search button");
        for (const auto action : {Common::TabSearching::SearchAction, Common::TabSearching::SettingsAction,
                                  Common::TabSearching::DetailsAction})
            if (!search.iconAction(action)->button()->isEnabled())
                out << QStringLiteral("the Search page's %1").arg(search.iconAction(action)->button()->toolTip());
        if (!ready)
            return out.join(QStringLiteral(", "));
        const CConfigWidget* form = config.configWidget();
        for (const QWidget* control :
             {static_cast<const QWidget*>(form->toDevButton()),
              static_cast<const QWidget*>(form->toWorkspaceButton()),
              static_cast<const QWidget*>(configTab.appBox()),
              static_cast<const QWidget*>(configTab.saveAction()->button()),
              static_cast<const QWidget*>(configTab.loadAction()->button())})
            if (!control->isEnabled())
                out << QStringLiteral("the configuration page's %1")
                           .arg(control->objectName().isEmpty() ? control->toolTip()
                                                                : control->objectName());
        return out.join(QStringLiteral(", "));
    }

    RecordingFileMessages fileMessages;
    ConfigQuestions questions;
    ConfigDeps deps{fileMessages, questions};
    TabConfigTranslationProvider texts{nullptr};
    Ryn::TabStandConfigController config;
    CTabStandConfig configTab{texts, config};
    IdleSearch searching;
    Common::TabSearching search{{new TabSearchingTrProvider, searching}};
    Ryn::GuiTabsEnabler tabs{&search, nullptr, &configTab, nullptr};
};
