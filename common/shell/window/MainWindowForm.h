#pragma once

#include "common/shell/translation/TranslatedText.h"

#include <QList>
#include <QMainWindow>

#include <functional>
#include <memory>

class GuiIconAction;
class QAction;
class QButtonGroup;

namespace Common {

class AbstractGuiTab;
class IAppRetranlator;
class IClose;
class IStatusBarPreparator;
class Ui_MainWindowForm;

// The program's one top-level window: tab buttons, header with the page's
// title and tools, the page stack, menus, status bar, language switch,
// about entries, the firmware action, geometry persistence and the close
// hook.
class MainWindowForm : public QMainWindow
{
    Q_OBJECT
public:
    struct Deps
    {
        IAppRetranlator& languageSwitcher;
        IStatusBarPreparator& statusBarPreparator;
        QList<AbstractGuiTab*> tabs;
        std::function<void(AbstractGuiTab*, int)> pageAdded;
        // True lets the window close now.
        std::function<bool(std::unique_ptr<IClose>)> closeCallback;
    };

    static constexpr const char* kGeometryKey = "guiSettings/mainGeometry";
    static constexpr const char* kStateKey = "guiSettings/mainState";

    MainWindowForm(const Deps& deps, const TranslatedText& aboutText, QWidget* parent = nullptr);
    ~MainWindowForm() override;

    void addGlobalIconAction(GuiIconAction* action);
    void refreshCurrentPage();
    void prepareStatusBar();
    // Null when there is no page.
    AbstractGuiTab* currentPage() const;

    QAction* firmwareAction() const { return m_firmwareAction; }
    Ui_MainWindowForm& form() const { return *m_ui; }

public slots:
    void changePage(int id, bool toggled);
    void firmwareClicked();

protected:
    virtual void onFirmware();
    virtual void showAbout();

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void addPage(AbstractGuiTab* tab, int index);
    void showPage(int index);
    void applyLanguageFonts();
    void updateAboutAction();
    void refreshTitle();
    void switchLanguage(int language);

    Ui_MainWindowForm* m_ui;
    QButtonGroup* m_buttons;
    IAppRetranlator& m_languageSwitcher;
    IStatusBarPreparator& m_statusBarPreparator;
    std::function<void(AbstractGuiTab*, int)> m_pageAdded;
    std::function<bool(std::unique_ptr<IClose>)> m_closeCallback;
    QList<GuiIconAction*> m_globalActions;
    TranslatedText m_aboutText;
    QAction* m_firmwareAction = nullptr;
    // What the header and the menu bar show for the current page.
    QWidget* m_shownToolRow = nullptr;
    QAction* m_shownMenu = nullptr;
};

} // namespace Common
