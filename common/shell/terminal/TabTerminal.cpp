/*
 * Builds the terminal page and passes user actions on: commands and the connection check leave as
 * signals, while log actions go to the log manager set after construction. Until that manager is
 * set, format, save and clear requests do nothing to the log. The command rows are filled from the
 * settings at construction and written back in the destructor, with the default command list
 * fixing how many are kept.
 */
#include "common/shell/terminal/TabTerminal.h"

#include "common/data/settings/store/SettingsWriteCheck.h"
#include "common/shell/messages/IMessageBoxesTerminal.h"
#include "common/shell/tabs/GuiIconAction.h"
#include "common/shell/terminal/ILogWidgetManager.h"
#include "common/shell/terminal/KivoCommandWidget.h"
#include "common/shell/terminal/TabTerminalTrProvider.h"
#include "common/shell/terminal/Ui_TabTerminal.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QCheckBox>
#include <QSettings>
#include <QTableView>
#include <QVBoxLayout>

namespace Common {

namespace {

struct ActionSpec
{
    const char* icon;
    int key;
};

// The order must match the Action enum, because the constructor appends the buttons in this order
// and then finds them by enum value: Filter is 3, so the fourth entry must be the filter button.
const ActionSpec kActions[] = {
    {":/icons_lifting_2/HEARTBEAT.svg", TabTerminalTrProvider::AutoCheck},
    {":/icons_lifting_2/WEB PAGE SRC CODE.svg", TabTerminalTrProvider::FormatCrLf},
    {":/icons_lifting_2/BUISNESS MANAGMENT.svg", TabTerminalTrProvider::ResetCommands},
    {":/icons_lifting_2/FILTER.svg", TabTerminalTrProvider::FilterMessages},
    {":/icons_lifting_2/EYE.svg", TabTerminalTrProvider::HideShowColumns},
    {":/icons_lifting_2/UPLOAD FILE.svg", TabTerminalTrProvider::SaveMessages},
    {":/icons_lifting_2/database upload.svg", TabTerminalTrProvider::SaveRaw},
    {":/icons_lifting_2/BROOM CLEAN.svg", TabTerminalTrProvider::ClearLogs},
};

} // namespace

TabTerminal::TabTerminal(const TabTerminalTrProvider& provider, IMessageBoxesTerminal& boxes,
                         bool autoCheck, const QStringList& defaultCommands, KivoContextMenu* menu,
                         QWidget* parent)
    : AbstractGuiTab(TranslatedText(&provider, TabTerminalTrProvider::Title), parent)
    , m_boxes(boxes)
    , m_ui(new Ui_TabTerminal)
    , m_defaultCommands(defaultCommands)
{
    createTabButton(QStringLiteral(":/icons_lifting/kivo ikony program -5.svg"));
    m_ui->setupUi(this);
    for (const ActionSpec& spec : kActions)
        m_actions.append(addIconActionFromPath(QString::fromLatin1(spec.icon),
                                               TranslatedText(&provider, spec.key)));
    m_actions.at(AutoCheck)->setCheckable(true);
    m_actions.at(FormatCrLf)->setCheckable(true);
    // Set before toggled is connected below, so no mode change is sent; the checked state matches
    // the mode the log handler starts in.
    m_actions.at(FormatCrLf)->setChecked(true);

    // The bound is inclusive to create the extra row: three default commands give four rows. Even
    // an empty command list gives one row, which setDefault relies on when it reads the first.
    for (int i = 0; i <= m_defaultCommands.size(); ++i) {
        auto* row = new KivoCommandWidget(m_ui->layoutWidget, menu);
        m_ui->verticalLayout->addWidget(row);
        connect(row, &KivoCommandWidget::sendString, this, &TabTerminal::sendString);
        m_rows.append(row);
    }
    m_ui->verticalLayout->addStretch(1);
    // Needs the rows to exist already, since it writes into them by index.
    restoreRows();

    m_filterWidget.setFilterDialogTitle(TranslatedText(&provider, TabTerminalTrProvider::FilterMessages));
    m_filterWidget.setColumnsDialogTitle(TranslatedText(&provider, TabTerminalTrProvider::HideShowColumns));
    m_ui->sendLayout->addWidget(&m_filterWidget);

    connect(m_actions.at(AutoCheck), &GuiIconAction::toggled, this, &TabTerminal::checkConnection);
    connect(m_actions.at(FormatCrLf), &GuiIconAction::toggled, this, &TabTerminal::changeFormatMode);
    connect(m_actions.at(Reset), &GuiIconAction::clicked, this, &TabTerminal::setDefault);
    connect(m_actions.at(Filter), &GuiIconAction::clicked, &m_filterWidget,
            &Filters::FilterWidget::openFilterDialog);
    connect(m_actions.at(Columns), &GuiIconAction::clicked, &m_filterWidget,
            &Filters::FilterWidget::openColumnsDialog);
    connect(m_actions.at(SaveFormatted), &GuiIconAction::clicked, this, &TabTerminal::onSaveClicked);
    connect(m_actions.at(SaveRaw), &GuiIconAction::clicked, this, &TabTerminal::onSaveRawClicked);
    connect(m_actions.at(Clear), &GuiIconAction::clicked, this, &TabTerminal::clearLogs);
    m_actions.at(AutoCheck)->setChecked(autoCheck);
}

TabTerminal::~TabTerminal()
{
    storeRows();
    // The bar is a member: take it out of the form before the form's widgets go.
    m_ui->sendLayout->removeWidget(&m_filterWidget);
    m_filterWidget.setParent(nullptr);
    // Frees only the object holding the form's pointers; the widgets belong to the page's parent
    // tree and are destroyed with it.
    delete m_ui;
}

void TabTerminal::retranslate()
{
}

// The manager must not be null, as it is used at once, and it is not owned here. It gets the view
// and the filter bar before it is started.
void TabTerminal::setLogWidgetManager(ILogWidgetManager* manager)
{
    m_logManager = manager;
    m_logManager->setTableView(m_ui->logTableView);
    m_logManager->setFilterWidget(&m_filterWidget);
    m_logManager->start();
}

// A missing settings group means nothing was stored yet, so the defaults are used. Once the group
// exists its texts win, even empty ones, and a row without a stored key becomes empty. Only the
// text is restored, not the CRLF box.
void TabTerminal::restoreRows()
{
    QSettings settings;
    if (!settings.childGroups().contains(QLatin1String(kSettingsGroup))) {
        setDefault();
        return;
    }
    settings.beginGroup(QLatin1String(kSettingsGroup));
    for (int i = 0; i < m_defaultCommands.size(); ++i)
        m_rows.at(i)->commandLine()->setText(settings.value(QString::number(i)).toString());
    settings.endGroup();
}

void TabTerminal::storeRows() const
{
    QSettings settings;
    settings.beginGroup(QLatin1String(kSettingsGroup));
    // The key is the row's index, so changing the order of the default commands does not move
    // texts already stored.
    for (int i = 0; i < m_defaultCommands.size(); ++i)
        settings.setValue(QString::number(i), m_rows.at(i)->commandLine()->text());
    settings.endGroup();
    SettingsWriteCheck::written(settings);
}

// Only the first row's text decides whether the user is asked; when it is empty the defaults go in
// without a question. Refusing leaves the rows as they are, and the extra last row is not touched
// either way.
void TabTerminal::setDefault()
{
    if (!m_rows.first()->commandLine()->text().isEmpty() && !m_boxes.askRestoreDefaultCommands())
        return;
    for (int i = 0; i < m_defaultCommands.size(); ++i) {
        m_rows.at(i)->commandLine()->setText(m_defaultCommands.at(i));
        m_rows.at(i)->crlfBox()->setChecked(true);
    }
}

void TabTerminal::changeFormatMode(bool state)
{
    if (m_logManager)
        m_logManager->setFormatMode(state);
}

void TabTerminal::clearLogs()
{
    if (m_boxes.askClearLogs() && m_logManager)
        m_logManager->clearLogs();
}

void TabTerminal::setupMenu()
{
}

void TabTerminal::sendLogs()
{
}

void TabTerminal::onSaveRawClicked()
{
    if (m_logManager)
        m_logManager->saveRaw();
}

void TabTerminal::onSaveClicked()
{
    if (m_logManager)
        m_logManager->saveFormatted();
}

void TabTerminal::keyPressEvent(QKeyEvent* event)
{
    // The modifier is tested as a bit, so Ctrl+Shift+C copies too. The key is consumed here and
    // does not reach the base class.
    if (event->key() == Qt::Key_C && (event->modifiers() & Qt::ControlModifier)) {
        copySelection();
        return;
    }
    AbstractGuiTab::keyPressEvent(event);
}

// Copies the visible selected cells as text, with a tab after each cell and a line break where the
// row changes: A and B in one row, C in the next, give A, tab, B, tab, break, C, tab. Cells are
// taken in the order the selection lists them, without sorting. With nothing selected the
// clipboard receives an empty text.
void TabTerminal::copySelection() const
{
    QTableView* view = m_ui->logTableView;
    // A view has no selection model until a model is set on it.
    if (!view->selectionModel())
        return;
    QString text;
    int previousRow = -1;
    bool first = true;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes()) {
        if (view->isColumnHidden(index.column()))
            continue;
        // The first flag prevents a leading break, because the initial row of -1 differs from
        // every real row.
        if (!first && index.row() != previousRow)
            text += QLatin1String("\r\n");
        text += index.data().toString() + QLatin1Char('\t');
        previousRow = index.row();
        first = false;
    }
    QApplication::clipboard()->setText(text);
}

} // namespace Common

#include "moc_TabTerminal.cpp"
