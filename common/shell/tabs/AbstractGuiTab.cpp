/*
 * Builds the parts a page lends to the main window: tab button, menu and a row of tool buttons.
 * addIconAction() makes one GuiIconAction and places its button in the tool row and its action in
 * the menu, while the tab keeps the GuiIconAction itself for deletion and retranslation. On a
 * language change the shared texts are renewed first, then the page's retranslate() runs.
 */
#include "common/shell/tabs/AbstractGuiTab.h"

#include "common/data/widgets/SharedIcon.h"
#include "common/shell/style/StyleSheet.h"
#include "common/shell/tabs/GuiIconAction.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QToolButton>

namespace Common {

namespace {

constexpr int kTabButtonIconSize = 60;
constexpr int kToolIconSize = 24;
constexpr int kToolRowSpacing = 3;

} // namespace

AbstractGuiTab::AbstractGuiTab(const TranslatedText& title, QWidget* parent)
    : QWidget(parent),
      m_menu(new QMenu(tr("Current"), this)),
      m_toolRow(new QWidget(this)),
      m_title(title),
      m_menuAction(new QAction(this))
{
    auto* layout = new QHBoxLayout(m_toolRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kToolRowSpacing);
    m_menuAction->setText(m_title.text());
}

// The icon actions have no QObject parent; their buttons and menu actions
// are children of this tab's widgets and go with them.
AbstractGuiTab::~AbstractGuiTab()
{
    // Runs before the QWidget base deletes the child widgets, so buttons and actions still have
    // parents and are left for those to delete.
    qDeleteAll(m_iconActions);
}

QString AbstractGuiTab::title() const
{
    return m_title.text();
}

void AbstractGuiTab::createTabButton(const QString& iconPath)
{
    m_tabButton = new QToolButton(this);
    m_tabButton->setCheckable(true);
    m_tabButton->setIcon(sharedIcon(iconPath));
    m_tabButton->setText(QString());
    m_tabButton->setIconSize(QSize(kTabButtonIconSize, kTabButtonIconSize));
    m_tabButton->setAutoRaise(false);
    m_tabButton->setToolTip(title());
    // Qualified, because QWidget::styleSheet() would hide the free function.
    m_tabButton->setStyleSheet(QString::fromUtf8(Common::styleSheet(CardButton)));
}

GuiIconAction* AbstractGuiTab::addIconAction(const QIcon& icon, const TranslatedText& text)
{
    auto* iconAction = new GuiIconAction(icon, text);
    iconAction->button()->setIconSize(QSize(kToolIconSize, kToolIconSize));
    iconAction->button()->setStyleSheet(QString::fromUtf8(Common::styleSheet(ToolbarButton)));
    m_toolRow->layout()->addWidget(iconAction->button());
    // QMenu::addAction() takes no ownership, so the menu is made the parent here; the layout above
    // did the same for the button.
    iconAction->action()->setParent(m_menu);
    m_menu->addAction(iconAction->action());
    m_iconActions.append(iconAction);
    return iconAction;
}

GuiIconAction* AbstractGuiTab::addIconActionFromPath(const QString& iconPath, const TranslatedText& text)
{
    return addIconAction(sharedIcon(iconPath), text);
}

void AbstractGuiTab::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        for (GuiIconAction* iconAction : qAsConst(m_iconActions))
            iconAction->updateTranslation();
        m_menuAction->setText(m_title.text());
        // The menu's own title would otherwise stay in the start language.
        m_menu->setTitle(tr("Current"));
        if (m_tabButton)
            m_tabButton->setToolTip(title());
        // Last, so that a page can replace the texts set above.
        retranslate();
    }
    QWidget::changeEvent(event);
}

} // namespace Common

#include "moc_AbstractGuiTab.cpp"
