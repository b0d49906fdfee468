/*
 * Shows the offered baud rates and the search modes as check boxes and writes the choice back on
 * Save. fill() loads the widgets once from the two settings objects, and apply() reads them back,
 * checks them and saves. Nothing is written until Save passes both checks, so Cancel leaves the
 * settings as they were.
 */
#include "common/search/settings/SearchSettingsDialog.h"

#include "common/search/settings/BaudRateSettings.h"
#include "common/search/settings/SearchModeSettings.h"
#include "common/shell/messages/IMessageBoxesSearch.h"
#include "ui_SearchSettingsDialog.h"

#include <QEvent>
#include <QListWidgetItem>

namespace Common {

SearchSettingsDialog::SearchSettingsDialog(IMessageBoxesSearch& messages,
                                           BaudRateSettings& bauds, SearchModeSettings& modes,
                                           bool showModes, QWidget* parent)
    : QDialog(parent),
      m_ui(std::make_unique<Ui::SearchSettingsDialog>()),
      m_messages(messages),
      m_bauds(bauds),
      m_modes(modes)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    fill();
    connect(m_ui->saveButton, &QPushButton::clicked, this, &SearchSettingsDialog::onSave);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    if (!showModes) {
        // Hidden, the boxes still hold the loaded modes, and Save keeps them.
        m_ui->lineBaudsModes->hide();
        m_ui->modesLabel->hide();
        m_ui->serialPortCheckBox->hide();
        m_ui->networkCheckBox->hide();
        m_ui->lineModesButtons->hide();
    }
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
SearchSettingsDialog::~SearchSettingsDialog() = default;

void SearchSettingsDialog::fill()
{
    // Kept as a member because apply() turns a row number back into a rate through this list; its
    // order must match the rows.
    m_offered = m_bauds.offeredBaudRates();
    const QVector<int> selected = m_bauds.selectedBaudRates();
    for (int rate : qAsConst(m_offered)) {
        // Giving the list widget as parent appends the item as the next row and hands over its
        // ownership.
        auto* item = new QListWidgetItem(QString::number(rate), m_ui->baudListWidget);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The rows come from the offered rates alone; a selected rate that is not offered gets no
        // row.
        item->setCheckState(selected.contains(rate) ? Qt::Checked : Qt::Unchecked);
    }
    m_ui->networkCheckBox->setChecked(m_modes.network());
    m_ui->serialPortCheckBox->setChecked(m_modes.serial());
}

bool SearchSettingsDialog::apply()
{
    QVector<int> selection;
    // The second bound keeps the lookup in m_offered valid should the widget hold more rows.
    for (int row = 0; row < m_ui->baudListWidget->count() && row < m_offered.size(); ++row) {
        if (m_ui->baudListWidget->item(row)->checkState() == Qt::Checked)
            selection.append(m_offered.at(row));
    }
    // Both tests come before either save, so a refused choice changes neither the rates nor the
    // modes.
    if (selection.isEmpty()) {
        m_messages.showNoBaudRate();
        return false;
    }
    const bool network = m_ui->networkCheckBox->isChecked();
    const bool serial = m_ui->serialPortCheckBox->isChecked();
    if (!network && !serial) {
        m_messages.showNoSearchMode();
        return false;
    }
    m_bauds.save(selection);
    m_modes.save(network, serial);
    return true;
}

void SearchSettingsDialog::onSave()
{
    // After a refusal the dialog stays open, with the boxes as the user left them.
    if (apply())
        accept();
}

void SearchSettingsDialog::changeEvent(QEvent* event)
{
    // Renews the texts from the form when the language changes while the dialog exists; the rate
    // rows are plain numbers and need no translation.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDialog::changeEvent(event);
}

} // namespace Common

#include "moc_SearchSettingsDialog.cpp"
