#pragma once

#include "app/stand/config/ITabConfig.h"
#include "common/shell/tabs/AbstractGuiTab.h"

class GuiIconAction;
class ITranslationProvider;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QMenu;

namespace Ryn {
class ITabConfigController;
}

// The stand configuration tab page: the program choice, the unsaved-changes
// marker and the place of the configuration form. Every decision is its
// controller's.
class CTabStandConfig : public Common::AbstractGuiTab, public Ryn::ITabConfig
{
    Q_OBJECT
public:
    enum TextKey { SaveWorkspace = 0, LoadWorkspace = 1, Title = 2 };

    // `texts` gives the title and the action texts and outlives the tab.
    CTabStandConfig(const ITranslationProvider& texts, Ryn::ITabConfigController& controller,
                    QWidget* parent = nullptr);

    void retranslate() override;
    int appIndex() const override;
    void setAppIndex(int index, bool silent) override;
    void addWidget(QWidget* widget) override;
    void setUnsavedVisible(bool visible) override;

    QComboBox* appBox() const { return m_appBox; }
    QLabel* unsavedLabel() const { return m_labelUnsaved; }
    GuiIconAction* saveAction() const { return m_saveAction; }
    GuiIconAction* loadAction() const { return m_loadAction; }
    // The marker's context menu, owned by the caller.
    QMenu* createUnsavedMenu(QWidget* parent);

public slots:
    void appIndexChanged(int index);
    void showUnsavedContextMenu(QPoint p);
    void onClearUnsaved();

protected:
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    void connectAppBox();
    void orderTabStops();

    Ryn::ITabConfigController& m_controller;
    QLabel* m_label;
    QComboBox* m_appBox;
    QLabel* m_labelUnsaved;
    QHBoxLayout* m_appLayout;
    GuiIconAction* m_saveAction = nullptr;
    GuiIconAction* m_loadAction = nullptr;
};
