/*
 * Lets the user tick rows and keeps the accepted set apart from the tick marks. openWith() loads
 * both, confirming copies the marks into the set, and cancelling leaves the set alone.
 * checkedItems() therefore ignores marks not yet confirmed. Rows are identified by their position
 * in the list.
 */
#include "common/data/filters/FilterDialog.h"

#include "ui_FilterDialog.h"

namespace Common {
namespace Filters {

FilterDialog::FilterDialog(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::FilterDialog>())
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &FilterDialog::cancelClicked);
    connect(m_ui->confirmButton, &QPushButton::clicked, this, &FilterDialog::confirmClicked);
}

FilterDialog::~FilterDialog() = default;

void FilterDialog::setItems(const QStringList &texts)
{
    // A second filling would append the texts again, giving rows that stand for no column.
    if (m_ui->list->count() != 0)
        return;
    for (const QString &text : texts) {
        auto *item = new QListWidgetItem(text, m_ui->list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

void FilterDialog::updateItemTexts(const QStringList &texts)
{
    // Row i takes text i, so a differing count would misname rows or run past the end of the list.
    if (m_ui->list->count() == 0 || m_ui->list->count() != texts.size())
        return;
    for (int i = 0; i < texts.size(); ++i)
        m_ui->list->item(i)->setText(texts.at(i));
}

void FilterDialog::openWith(const QSet<int> &checked)
{
    m_checked = checked;
    // Sets every row, which also clears marks left over from a cancelled round.
    for (int i = 0; i < m_ui->list->count(); ++i)
        m_ui->list->item(i)->setCheckState(checked.contains(i) ? Qt::Checked : Qt::Unchecked);
    show();
}

QSet<int> FilterDialog::checkedItems() const
{
    return m_checked;
}

void FilterDialog::confirmClicked()
{
    hide();
    m_checked.clear();
    for (int i = 0; i < m_ui->list->count(); ++i) {
        if (m_ui->list->item(i)->checkState() == Qt::Checked)
            m_checked.insert(i);
    }
    // Sent after the set is rebuilt, since receivers read checkedItems() in their slots. It goes
    // out even when nothing changed.
    emit filtersChanged();
}

void FilterDialog::cancelClicked()
{
    hide();
}

void FilterDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

} // namespace Filters
} // namespace Common

#include "moc_FilterDialog.cpp"
