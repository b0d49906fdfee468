#pragma once

#include "common/search/tab/ITabSearching.h"
#include "common/search/tab/Ui_TabSearching.h"
#include "common/shell/tabs/AbstractGuiTab.h"

class GuiIconAction;
class TabSearchingTrProvider;

namespace Common {

class DirectConnectionWidget;
class ITabSearchingController;

// The page on which the user searches, follows the search, picks a found
// device and connects to it. A passive view: the controller decides.
class TabSearching : public AbstractGuiTab, public ITabSearching
{
    Q_OBJECT
public:
    enum ActionIndex : int {
        DirectConnectionAction = 0,
        ConnectAction = 1,
        DisconnectAction = 2,
        SearchAction = 3,
        StopAction = 4,
        SettingsAction = 5,
        DetailsAction = 6,
    };

    struct Deps
    {
        // Becomes a child of the tab.
        TabSearchingTrProvider* texts;
        ITabSearchingController& controller;
    };

    explicit TabSearching(const Deps& deps, QWidget* parent = nullptr);

    void retranslate() override;

    void showSearching() override;
    void showSearchFinished() override;
    void setProgress(int progress) override;
    void setConnectionButtonState(int state) override;
    bool hasSelection() const override;
    void setStopEnabled(bool enabled) override;
    void addLogLine(const QString& line) override;
    Communication::AddressPort directConnection() const override;

    const Ui_TabSearching& form() const { return m_ui; }
    GuiIconAction* iconAction(ActionIndex index) const { return m_actions.value(index); }
    DirectConnectionWidget* directConnectionWidget() const { return m_direct; }
    int connectionButtonState() const { return m_state; }

public slots:
    void searchClicked();
    void showDetailsClicked(bool show);
    void settingsClicked();
    void onNewLogLine(QString s);
    void connectionButtonClicked();
    void connectionIconClicked();
    void disconnectionIconClicked();
    void stopClicked();
    void selectionChanged();
    void toggleDirectSearching(bool toggle);

protected:
    void showEvent(QShowEvent* event) override;
    // Enter on a found device connects it, as a double click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // -1 when nothing is selected.
    int selectedRow() const;
    QString connectButtonText() const;
    static void repolish(QWidget* widget);

    Ui_TabSearching m_ui;
    TabSearchingTrProvider* m_texts;
    ITabSearchingController& m_controller;
    QList<GuiIconAction*> m_actions;
    DirectConnectionWidget* m_direct = nullptr;
    int m_state = 0;
};

} // namespace Common
