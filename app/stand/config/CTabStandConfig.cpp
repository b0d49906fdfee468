/*
 * Builds the tab page with the program choice, the unsaved marker and a place for the
 * configuration form, and passes what the user does on to the controller. A new choice in the
 * program box arrives at appIndexChanged and goes on as a request; the controller can answer
 * through setAppIndex, whose silent mode moves the box without causing another request. Tab order
 * is rebuilt when a widget is added, when the page is shown and before focus moves, because the
 * form's editors can change after the page is built.
 */
#include "app/stand/config/CTabStandConfig.h"

#include "app/stand/config/ITabConfigController.h"
#include "common/data/widgets/TabStops.h"
#include "common/data/widgets/WheelOnlyWhenFocused.h"
#include "common/shell/tabs/GuiIconAction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {
constexpr int kLabelMinHeight = 28;
// The box index is the program's number, so the count, the order of the names in retranslate() and
// the values of App must agree. With a larger count and no new name, the last item would be blank.
constexpr int kProgramCount = 4;
const char* const kTabIcon = ":/icons_lifting_2/STAND CONFIG.svg";
const char* const kSaveIcon = ":/icons_lifting_2/UPLOAD FILE.svg";
const char* const kLoadIcon = ":/icons_lifting_2/DOWNLOAD FILE.svg";
} // namespace

CTabStandConfig::CTabStandConfig(const ITranslationProvider& texts,
                                 Ryn::ITabConfigController& controller, QWidget* parent)
    : AbstractGuiTab(Common::TranslatedText(&texts, Title), parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("CTabStandConfig"));
    resize(765, 531);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    auto* choice = new QHBoxLayout;
    choice->setObjectName(QStringLiteral("appChoiceLayout"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMinimumHeight(kLabelMinHeight);
    m_appBox = new QComboBox(this);
    m_appBox->setObjectName(QStringLiteral("appBox"));
    // Program names differ in length between languages.
    m_appBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The items start blank because setItemText() in retranslate() changes only items that exist.
    // The first one added also moves the current index from -1 to 0, which goes unreported since
    // the box is not connected yet.
    for (int i = 0; i < kProgramCount; ++i)
        m_appBox->addItem(QString());
    m_labelUnsaved = new QLabel(QStringLiteral("*"), this);
    m_labelUnsaved->setObjectName(QStringLiteral("labelUnsaved"));
    choice->addWidget(m_label);
    choice->addWidget(m_appBox);
    choice->addWidget(m_labelUnsaved);
    choice->addStretch(1);
    m_appLayout = new QHBoxLayout;
    m_appLayout->setObjectName(QStringLiteral("appLayout"));
    layout->addLayout(choice);
    layout->addLayout(m_appLayout, 1);
    retranslate();

    // The box and the marker exist by now, but the two actions are still null: a controller
    // calling back from setTab() must not use them.
    m_controller.setTab(this);
    createTabButton(QString::fromUtf8(kTabIcon));
    m_saveAction = addIconActionFromPath(QString::fromUtf8(kSaveIcon),
                                         Common::TranslatedText(&texts, SaveWorkspace));
    m_loadAction = addIconActionFromPath(QString::fromUtf8(kLoadIcon),
                                         Common::TranslatedText(&texts, LoadWorkspace));
    // Another program reads the stand's profile list: only a wheel the user
    // turns in the box changes it.
    new Common::WheelOnlyWhenFocused(m_appBox);
    connectAppBox();
    connect(m_saveAction, &GuiIconAction::clicked, this, [this] { m_controller.saveWorkspace(); });
    connect(m_loadAction, &GuiIconAction::clicked, this, [this] { m_controller.loadWorkspace(); });
    m_labelUnsaved->hide();
    m_labelUnsaved->setToolTip(tr("Unsaved changes"));
    // Makes the label emit customContextMenuRequested on a right click instead of handling the
    // event itself.
    m_labelUnsaved->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_labelUnsaved, &QLabel::customContextMenuRequested, this,
            &CTabStandConfig::showUnsavedContextMenu);
}

void CTabStandConfig::connectAppBox()
{
    connect(m_appBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CTabStandConfig::appIndexChanged);
}

void CTabStandConfig::retranslate()
{
    m_label->setText(tr("Application:"));
    const QString names[kProgramCount] = {tr("Peak"), tr("Cycle"), tr("Step"), tr("Advanced")};
    for (int i = 0; i < kProgramCount; ++i)
        m_appBox->setItemText(i, names[i]);
}

int CTabStandConfig::appIndex() const
{
    return m_appBox->currentIndex();
}

// A loud change goes through appIndexChanged() to the controller, though only if the index differs
// from the current one. A silent change from 0 to 2 shows the third program and tells the
// controller nothing.
void CTabStandConfig::setAppIndex(int index, bool silent)
{
    if (!silent) {
        m_appBox->setCurrentIndex(index);
        return;
    }
    // Only the tab's own connection is cut, so other listeners of the box still hear the change.
    // It must name the same signal and slot as connectAppBox(), or the reconnection below would
    // add a second one and each choice would be reported twice.
    disconnect(m_appBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &CTabStandConfig::appIndexChanged);
    m_appBox->setCurrentIndex(index);
    connectAppBox();
}

void CTabStandConfig::addWidget(QWidget* widget)
{
    m_appLayout->addWidget(widget);
    orderTabStops();
}

void CTabStandConfig::orderTabStops()
{
    // The form is added after the program choice was built, and its editors
    // later still: the choice above comes first.
    QList<QWidget*> parts{m_appBox};
    for (int i = 0; i < m_appLayout->count(); ++i) {
        // An item that is a spacer or a nested layout has no widget and is passed over.
        if (QWidget* widget = m_appLayout->itemAt(i)->widget())
            parts << widget;
    }
    Common::chainTabStops(parts);
}

bool CTabStandConfig::focusNextPrevChild(bool next)
{
    // The order is renewed just before the focus moves, so fields added since the last time are
    // already in it.
    orderTabStops();
    return AbstractGuiTab::focusNextPrevChild(next);
}

void CTabStandConfig::showEvent(QShowEvent* event)
{
    AbstractGuiTab::showEvent(event);
    orderTabStops();
}

void CTabStandConfig::setUnsavedVisible(bool visible)
{
    m_labelUnsaved->setVisible(visible);
}

QMenu* CTabStandConfig::createUnsavedMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    QAction* markSaved = menu->addAction(tr("Mark as saved"));
    // The tab is the connection's context, so the action stops reaching the controller once the
    // tab is gone, even if the caller keeps the menu.
    connect(markSaved, &QAction::triggered, this, [this] { m_controller.clearUnsaved(); });
    return menu;
}

void CTabStandConfig::appIndexChanged(int index)
{
    m_controller.changeApp(index);
}

void CTabStandConfig::showUnsavedContextMenu(QPoint p)
{
    QMenu* menu = createUnsavedMenu(this);
    // exec() returns after the menu closes, with the chosen action already triggered, so the menu
    // can be deleted next. The point arrives in the marker's own coordinates and the menu needs
    // screen ones.
    menu->exec(m_labelUnsaved->mapToGlobal(p));
    delete menu;
}

void CTabStandConfig::onClearUnsaved()
{
    m_controller.clearUnsaved();
}

#include "moc_CTabStandConfig.cpp"
