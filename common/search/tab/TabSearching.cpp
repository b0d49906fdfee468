/*
 * Builds the search page and passes what the user does on it to the controller. Buttons, icon
 * actions, double clicks and the Enter key end in controller calls, and the controller answers
 * through the ITabSearching methods, which set progress, log and button states. The two sides
 * share the connection state in m_state: the controller sets it, and the connect button's text,
 * look and effect follow from it. Search and stop exist both as button and as icon action, so each
 * change of their enabled state has to be made to both.
 */
#include "common/search/tab/TabSearching.h"

#include "common/data/tables/ElidedCellToolTips.h"
#include "common/search/tab/DirectConnectionWidget.h"
#include "common/search/tab/ITabSearchingController.h"
#include "common/search/tab/SearchTableModelWrapper.h"
#include "common/search/tab/TabSearchingTrProvider.h"
#include "common/shell/style/StyleSheet.h"
#include "common/shell/tabs/GuiIconAction.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>

namespace Common {

namespace {

const char* const kTabIcon = ":/icons_lifting/kivo ikony program lupa -1.svg";

// The position of an entry in kActions is its ActionIndex: the constructor appends the actions in
// table order and iconAction() looks them up by position. Entry 4, StopSearching, is therefore
// StopAction, and an entry moved without the enum would wire the wrong action.
struct ActionSpec
{
    int key;
    const char* icon;
};

// In the order the actions appear.
const ActionSpec kActions[] = {
    {TabSearchingTrProvider::DirectConnection, ":/icons_lifting/kivo ikony program wifi - 12.svg"},
    {TabSearchingTrProvider::Connect, ":/icons_lifting/kivo ikony program wtyczka - 11.svg"},
    {TabSearchingTrProvider::Disconnect, ":/icons_lifting/kivo ikony program zakaz wtyczka - 10.svg"},
    {TabSearchingTrProvider::SearchForDevices, ":/icons_lifting/kivo ikony program lupa -1.svg"},
    {TabSearchingTrProvider::StopSearching, ":/icons_lifting/kivo ikony program zakaz lupa - 8.svg"},
    {TabSearchingTrProvider::Settings, ":/icons_lifting/kivo ikony program -6.svg"},
    {TabSearchingTrProvider::ShowDetails, ":/icons_lifting/kivo ikony program - info-7.svg"},
};

// The states of setConnectionButtonState() in which the connect button does something; any other
// value greys it.
constexpr int kStateConnectable = 1;
constexpr int kStateConnected = 2;

QString sheet(StyleSheet which)
{
    return QString::fromUtf8(styleSheet(which));
}

} // namespace

TabSearching::TabSearching(const Deps& deps, QWidget* parent)
    : AbstractGuiTab(TranslatedText(deps.texts, TabSearchingTrProvider::Title), parent),
      m_texts(deps.texts),
      m_controller(deps.controller)
{
    m_ui.setupUi(this);
    m_texts->setParent(this);
    // The controller gets the tab while it is still being built. It must not call back from
    // setTab(), as m_actions is empty and m_direct is null until further down.
    m_controller.setTab(this);

    createTabButton(QString::fromLatin1(kTabIcon));
    for (const ActionSpec& spec : kActions)
        m_actions.append(addIconActionFromPath(QString::fromLatin1(spec.icon),
                                               TranslatedText(m_texts, spec.key)));

    GuiIconAction* details = iconAction(DetailsAction);
    details->setCheckable(true);
    // Checked before toggled is connected below, so showDetailsClicked() does not run during
    // construction.
    details->setChecked(true);
    iconAction(StopAction)->setEnabled(false);

    m_direct = new DirectConnectionWidget(this);
    m_ui.detailsLayout->addWidget(m_direct);
    m_direct->hide();
    GuiIconAction* direct = iconAction(DirectConnectionAction);
    // With the action invisible and the form hidden, directConnection() returns an unset address
    // until other code shows the action and it is toggled on.
    direct->setVisible(false);
    direct->setCheckable(true);
    connect(direct, &GuiIconAction::toggled, this, &TabSearching::toggleDirectSearching);

    m_ui.stopButton->setEnabled(false);
    // The button is greyed by a property for the style sheet, not disabled. It can still be
    // clicked, and connectionButtonClicked() ignores the click while m_state is 0.
    m_ui.connectButton->setProperty("greyed", true);
    repolish(m_ui.connectButton);

    // Must come before the connections to selectionModel() below, because setModel() gives the
    // view a new selection model.
    m_ui.tableView->setModel(m_controller.tableModel());
    QHeaderView* header = m_ui.tableView->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The port, model and serial number come from the system and the device:
    // they share the room the other columns leave, elided, whole in their
    // tool tips, and never widen the table past the page.
    for (int column : {SearchTableModelWrapper::InterfaceColumn, SearchTableModelWrapper::ModelColumn,
                       SearchTableModelWrapper::SerialNumberColumn}) {
        // A resize mode can be set only for a section that exists, so the model should have its
        // columns by now for the stretching to take effect.
        if (column < header->count())
            header->setSectionResizeMode(column, QHeaderView::Stretch);
    }
    header->setStretchLastSection(false);
    new ElidedCellToolTips(m_ui.tableView);
    // Tab leaves the table for the connect button instead of walking its cells.
    m_ui.tableView->setTabKeyNavigation(false);
    // Lets eventFilter() see the table's key presses before the table does.
    m_ui.tableView->installEventFilter(this);

    connect(m_ui.tableView, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { m_controller.connectClicked(index.row()); });
    // The form's buttons re-emit the matching action's clicked signal, so a button and its icon
    // share one route to the slot.
    connect(m_ui.searchButton, &QPushButton::clicked, iconAction(SearchAction),
            &GuiIconAction::clicked);
    connect(m_ui.stopButton, &QPushButton::clicked, iconAction(StopAction),
            &GuiIconAction::clicked);
    connect(iconAction(SettingsAction), &GuiIconAction::clicked, this,
            &TabSearching::settingsClicked);
    connect(iconAction(SearchAction), &GuiIconAction::clicked, this, &TabSearching::searchClicked);
    connect(iconAction(StopAction), &GuiIconAction::clicked, this, &TabSearching::stopClicked);
    connect(details, &GuiIconAction::toggled, this, &TabSearching::showDetailsClicked);
    // Both icons and the connect button lead to the same slot, which tells connecting from
    // disconnecting by m_state and not by the sender.
    connect(iconAction(ConnectAction), &GuiIconAction::clicked, this,
            &TabSearching::connectionButtonClicked);
    connect(iconAction(DisconnectAction), &GuiIconAction::clicked, this,
            &TabSearching::connectionButtonClicked);
    connect(m_ui.connectButton, &QPushButton::clicked, this,
            &TabSearching::connectionButtonClicked);
    connect(m_ui.tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TabSearching::selectionChanged);
    // The row the keyboard comes to, by Tab into the table, is the one picked.
    connect(m_ui.tableView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid() && !m_ui.tableView->selectionModel()->hasSelection())
                    m_ui.tableView->selectRow(current.row());
            });

    applyProgressBarStyle(m_ui.pbSearching);
    m_ui.searchButton->setStyleSheet(sheet(ButtonGreen));
    m_ui.stopButton->setStyleSheet(sheet(ButtonRed));
    m_ui.connectButton->setStyleSheet(sheet(ButtonConnect));
    // The log takes the focus to be scrolled and copied from, and the table
    // to pick a device, empty or not: both say so.
    m_ui.teDetails->setStyleSheet(sheet(FocusFrame));
    m_ui.tableView->setStyleSheet(sheet(FocusFrame));
}

void TabSearching::retranslate()
{
    m_ui.searchButton->setText(tr("Search"));
    m_ui.stopButton->setText(tr("Stop"));
    // The text depends on m_state, so a language change while connected still yields the word for
    // disconnecting.
    m_ui.connectButton->setText(connectButtonText());
    m_controller.retranslateTable();
}

void TabSearching::showSearching()
{
    m_ui.pbSearching->setEnabled(true);
    iconAction(SearchAction)->setEnabled(false);
    iconAction(StopAction)->setEnabled(true);
    m_ui.searchButton->setEnabled(false);
    m_ui.stopButton->setEnabled(true);
    // Each search starts with an empty log.
    m_ui.teDetails->clear();
}

void TabSearching::showSearchFinished()
{
    // The bar is filled even when the search was stopped early and its last reported progress was
    // lower.
    m_ui.pbSearching->setValue(100);
    m_ui.pbSearching->setEnabled(false);
    iconAction(SearchAction)->setEnabled(true);
    iconAction(StopAction)->setEnabled(false);
    m_ui.searchButton->setEnabled(true);
    m_ui.stopButton->setEnabled(false);
}

void TabSearching::setProgress(int progress)
{
    m_ui.pbSearching->setValue(progress);
}

void TabSearching::setConnectionButtonState(int state)
{
    // Stored first, because connectButtonText() reads it. State 2, for instance, disables the
    // connect action, enables the disconnect action, sets "disco" and clears "greyed"; state 0
    // disables both actions and sets "greyed".
    m_state = state;
    iconAction(ConnectAction)->setEnabled(state == kStateConnectable);
    iconAction(DisconnectAction)->setEnabled(state == kStateConnected);
    m_ui.connectButton->setText(connectButtonText());
    m_ui.connectButton->setProperty("disco", state == kStateConnected);
    m_ui.connectButton->setProperty("greyed",
                                    state != kStateConnectable && state != kStateConnected);
    repolish(m_ui.connectButton);
}

bool TabSearching::hasSelection() const
{
    return m_ui.tableView->selectionModel()->hasSelection();
}

void TabSearching::setStopEnabled(bool enabled)
{
    iconAction(StopAction)->setEnabled(enabled);
    m_ui.stopButton->setEnabled(enabled);
}

void TabSearching::addLogLine(const QString& line)
{
    // The user may have text selected or the cursor elsewhere. Inserting there would replace the
    // selection or split the log, so the cursor is first moved to the end without a selection.
    QTextCursor cursor = m_ui.teDetails->textCursor();
    cursor.clearSelection();
    cursor.movePosition(QTextCursor::End);
    m_ui.teDetails->setTextCursor(cursor);
    // Position 0 at the end means the log is empty, so the first line gets no line break before
    // it: "a" and then "b" give "a\nb".
    cursor.insertText(cursor.position() != 0 ? QStringLiteral("\n") + line : line);
    QScrollBar* bar = m_ui.teDetails->verticalScrollBar();
    bar->setValue(bar->maximum());
}

Communication::AddressPort TabSearching::directConnection() const
{
    Communication::AddressPort result;
    // isVisibleTo() asks whether the form would show if the tab did. isVisible() would be false
    // whenever the tab itself is hidden, even with the form switched on.
    if (!m_direct->isVisibleTo(this))
        return result;
    // The cast loses nothing, as the spin box keeps the port between 1 and 65535.
    result.set(QHostAddress(m_direct->address()), quint16(m_direct->port()));
    return result;
}

void TabSearching::searchClicked()
{
    m_controller.searchClicked();
}

void TabSearching::showDetailsClicked(bool show)
{
    iconAction(DetailsAction)->button()->setToolTip(show ? tr("Hide details") : tr("Show details"));
    m_ui.teDetails->setVisible(show);
}

void TabSearching::settingsClicked()
{
    m_controller.searchSettingsClicked();
}

void TabSearching::onNewLogLine(QString s)
{
    addLogLine(s);
}

void TabSearching::connectionButtonClicked()
{
    // In state 0 nothing happens, and in state 1 a missing selection is ignored.
    if (m_state == kStateConnected) {
        m_controller.disconnectClicked();
    } else if (m_state == kStateConnectable) {
        const int row = selectedRow();
        if (row >= 0)
            m_controller.connectClicked(row);
    }
}

void TabSearching::connectionIconClicked()
{
    // Unlike connectionButtonClicked(), this only ever connects; in the connected state it does
    // nothing.
    const int row = selectedRow();
    if (m_state == kStateConnectable && row >= 0)
        m_controller.connectClicked(row);
}

void TabSearching::disconnectionIconClicked()
{
    if (m_state == kStateConnected)
        m_controller.disconnectClicked();
}

void TabSearching::stopClicked()
{
    m_controller.stopClicked();
}

void TabSearching::selectionChanged()
{
    // The controller reads hasSelection() back from the tab and answers with
    // setConnectionButtonState().
    m_controller.updateConnectButton();
}

void TabSearching::toggleDirectSearching(bool toggle)
{
    m_direct->setVisible(toggle);
}

void TabSearching::showEvent(QShowEvent* event)
{
    AbstractGuiTab::showEvent(event);
    m_controller.onTabShown();
}

bool TabSearching::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui.tableView && event->type() == QEvent::KeyPress) {
        // Return is the main key and Enter the one on the keypad. The row comes from the current
        // cell, not from the selection, and returning true keeps the table from handling the key
        // as well.
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = m_ui.tableView->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            m_controller.connectClicked(current.row());
            return true;
        }
    }
    return AbstractGuiTab::eventFilter(watched, event);
}

int TabSearching::selectedRow() const
{
    // selectedRows() lists only rows selected across all their columns; of several, the first is
    // taken.
    const QModelIndexList rows = m_ui.tableView->selectionModel()->selectedRows(0);
    return rows.isEmpty() ? -1 : rows.first().row();
}

QString TabSearching::connectButtonText() const
{
    return m_state == kStateConnected ? m_texts->translate(TabSearchingTrProvider::Disconnect)
                                      : m_texts->translate(TabSearchingTrProvider::Connect);
}

void TabSearching::repolish(QWidget* widget)
{
    // Qt evaluates style sheet selectors on properties when a widget is polished, so a changed
    // "greyed" or "disco" shows only after this.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace Common

#include "moc_TabSearching.cpp"
