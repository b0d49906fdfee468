#pragma once

#include "common/shell/translation/TranslatedText.h"

#include <QList>
#include <QWidget>

class GuiIconAction;
class QAction;
class QIcon;
class QMenu;
class QToolButton;

namespace Common {

// A page of the main window: beside its content it carries a translated
// title, a square tab button, an entry for the window's "View" menu, its own
// menu (the window's "Current" menu while the page is on display) and a tool
// row of icon actions for the window's header.
class AbstractGuiTab : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractGuiTab(const TranslatedText& title, QWidget* parent = nullptr);
    ~AbstractGuiTab() override;

    virtual QString title() const;
    // Each page re-applies its own texts after a language switch.
    virtual void retranslate() = 0;

    void createTabButton(const QString& iconPath);
    GuiIconAction* addIconAction(const QIcon& icon, const TranslatedText& text);
    GuiIconAction* addIconActionFromPath(const QString& iconPath, const TranslatedText& text);

    QWidget* toolRow() const { return m_toolRow; }
    QMenu* menu() const { return m_menu; }
    // Null until createTabButton().
    QToolButton* tabButton() const { return m_tabButton; }
    QAction* menuAction() const { return m_menuAction; }
    const QList<GuiIconAction*>& iconActions() const { return m_iconActions; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QMenu* m_menu;
    QWidget* m_toolRow;
    TranslatedText m_title;
    QList<GuiIconAction*> m_iconActions;
    QToolButton* m_tabButton = nullptr;
    QAction* m_menuAction;
};

} // namespace Common
