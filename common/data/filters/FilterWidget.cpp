/*
 * A scrollable bar of column editors with two dialogs, one choosing the active filters and one the
 * visible columns. The column number ties everything together: it is the position in m_editors,
 * the row in both dialogs and the member of both sets. setColumns() has to run first, as it
 * creates the editors and fills the dialogs. Confirming the filter dialog switches editors on or
 * off, their show and hide events announce the columns, and filterOfColumn() then builds the
 * current predicate.
 */
#include "common/data/filters/FilterWidget.h"

#include "common/data/filters/AbstractFilterWidget.h"
#include "common/data/filters/ColumnFilterSpec.h"
#include "common/data/filters/FilterWidgetFactory.h"

#include <QEvent>
#include <QVBoxLayout>

namespace Common {
namespace Filters {

FilterWidget::FilterWidget(QWidget *parent)
    : QScrollArea(parent)
    , m_layout(new QVBoxLayout)
{
    hide();
    auto *inner = new QWidget;
    // Set before setWidget(), as QScrollArea requires for the content to show. The inner widget
    // owns the layout, and the scroll area owns the inner widget.
    inner->setLayout(m_layout);
    m_layout->setAlignment(Qt::AlignTop);
    m_layout->setContentsMargins(3, 3, 20, 3);
    setWidget(inner);
    setWidgetResizable(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(&m_filterDialog, &FilterDialog::filtersChanged, this, &FilterWidget::onFilterCheckChanged);
    connect(&m_columnsDialog, &FilterDialog::filtersChanged, this,
            &FilterWidget::onColumnsVisibilityCheckChanged);
}

FilterWidget::~FilterWidget()
{
    // The editors go with the base class, and a shown one announces its column
    // as it hides; by then this is no longer a FilterWidget to receive it.
    for (AbstractFilterWidget *editor : qAsConst(m_editors)) {
        if (editor)
            disconnect(editor, nullptr, this, nullptr);
    }
}

void FilterWidget::setFilterDialogTitle(const Common::TranslatedText &title)
{
    m_filterDialogTitle = title;
    m_filterDialog.setWindowTitle(title.text());
}

void FilterWidget::setColumnsDialogTitle(const Common::TranslatedText &title)
{
    m_columnsDialogTitle = title;
    m_columnsDialog.setWindowTitle(title.text());
}

void FilterWidget::setColumns(const QVector<ColumnFilterSpec> &specs, const TranslationListGetter &names)
{
    // Once there are editors, later calls are ignored, even with other columns.
    if (!m_editors.isEmpty())
        return;
    m_names = names;
    const QStringList texts = m_names.texts();
    for (int i = 0; i < specs.size(); ++i) {
        // A descriptor of an unknown kind keeps its place as a column without editor.
        AbstractFilterWidget *editor = createFilterWidget(specs.at(i));
        // Appended even when null, so that positions stay column numbers.
        m_editors.append(editor);
        // Every column starts out visible.
        m_columnStates.insert(i);
        if (!editor)
            continue;
        editor->setLabelText(texts.value(i));
        editor->setIndex(i);
        // No filter is active yet, so every editor starts hidden.
        editor->hide();
        m_layout->addWidget(editor);
        connect(editor, &AbstractFilterWidget::filterChanged, this, &FilterWidget::onFilterChanged);
        connect(editor, &AbstractFilterWidget::xClicked, this, &FilterWidget::onXClicked);
    }
    m_filterDialog.setItems(texts);
    m_columnsDialog.setItems(texts);
}

// Null means that the column has no filter to apply; otherwise the caller owns the new predicate.
IFilter *FilterWidget::filterOfColumn(int column) const
{
    // Gives null for a column outside the list, where at() would be out of range.
    const AbstractFilterWidget *editor = m_editors.value(column, nullptr);
    if (!m_activeFilters.contains(column) || !editor)
        return nullptr;
    return editor->createFilter();
}

const QSet<int> &FilterWidget::columnStates() const
{
    return m_columnStates;
}

int FilterWidget::activeFilterCount() const
{
    return m_activeFilters.size();
}

void FilterWidget::openFilterDialog()
{
    // Passing the current set also unticks filters closed by their X button since the last
    // confirmation.
    m_filterDialog.openWith(m_activeFilters);
}

void FilterWidget::openColumnsDialog()
{
    m_columnsDialog.openWith(m_columnStates);
}

void FilterWidget::onFilterChanged(int index)
{
    emit filterChanged(index);
}

void FilterWidget::onXClicked(int index)
{
    m_activeFilters.remove(index);
    setVisible(!m_activeFilters.isEmpty());
    // The editor already announced itself while hiding, when its column still counted as active.
    // This second signal follows the removal, so filterOfColumn() now returns null.
    emit filterChanged(index);
}

void FilterWidget::onFilterCheckChanged()
{
    // Replaced before the editors are switched, because their show and hide events emit
    // filterChanged, and a receiver calling filterOfColumn() must meet the new set.
    m_activeFilters = m_filterDialog.checkedItems();
    updateFilterVisibility();
}

void FilterWidget::onColumnsVisibilityCheckChanged()
{
    // Visibility and filtering are independent: a column unticked here keeps its active filter.
    m_columnStates = m_columnsDialog.checkedItems();
    emit visiblityChanged();
}

void FilterWidget::changeEvent(QEvent *event)
{
    QScrollArea::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Names and titles are asked for again to get them in the new language; the ticks and active
    // filters are untouched.
    const QStringList texts = m_names.texts();
    m_filterDialog.updateItemTexts(texts);
    m_columnsDialog.updateItemTexts(texts);
    m_filterDialog.setWindowTitle(m_filterDialogTitle.text());
    m_columnsDialog.setWindowTitle(m_columnsDialogTitle.text());
    for (int i = 0; i < m_editors.size(); ++i) {
        if (m_editors.at(i))
            m_editors.at(i)->setLabelText(texts.value(i));
    }
}

void FilterWidget::updateFilterVisibility()
{
    for (int i = 0; i < m_editors.size(); ++i) {
        if (m_editors.at(i))
            m_editors.at(i)->setVisible(m_activeFilters.contains(i));
    }
    // While the bar is hidden, an editor made visible above gets no show event. Showing the bar
    // delivers it, so the first filter ticked is announced from here.
    setVisible(!m_activeFilters.isEmpty());
}

} // namespace Filters
} // namespace Common

#include "moc_FilterWidget.cpp"
