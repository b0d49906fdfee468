#pragma once

#include "common/data/filters/FilterDialog.h"
#include "common/shell/translation/TranslatedText.h"
#include "common/shell/translation/TranslationListGetter.h"

#include <QScrollArea>
#include <QSet>
#include <QVector>

class QVBoxLayout;

namespace Common {
namespace Filters {

class AbstractFilterWidget;
class ColumnFilterSpec;
class IFilter;

// The filter bar: one editor per column, of which only the switched-on ones
// show, plus the dialogs that choose the filtered and the shown columns. It
// never touches a model: its owner reads filterOfColumn() and columnStates()
// when the bar announces a change.
class FilterWidget : public QScrollArea
{
    Q_OBJECT
public:
    explicit FilterWidget(QWidget *parent = nullptr);
    ~FilterWidget() override;

    void setFilterDialogTitle(const Common::TranslatedText &title);
    void setColumnsDialogTitle(const Common::TranslatedText &title);
    // Builds one editor per descriptor; only the first call does anything.
    void setColumns(const QVector<ColumnFilterSpec> &specs, const TranslationListGetter &names);

    // A new predicate owned by the caller, or null when the column's filter is off.
    IFilter *filterOfColumn(int column) const;
    const QSet<int> &columnStates() const;
    int activeFilterCount() const;

signals:
    void filterChanged(int filterNum);
    void visiblityChanged();

public slots:
    void openFilterDialog();
    void openColumnsDialog();
    void onFilterChanged(int index);
    void onXClicked(int index);
    void onFilterCheckChanged();
    void onColumnsVisibilityCheckChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateFilterVisibility();

    Common::TranslatedText m_filterDialogTitle;
    Common::TranslatedText m_columnsDialogTitle;
    FilterDialog m_filterDialog;
    FilterDialog m_columnsDialog;
    QVBoxLayout *m_layout;
    // In column order; null for a column whose kind has no editor.
    QVector<AbstractFilterWidget *> m_editors;
    TranslationListGetter m_names;
    QSet<int> m_activeFilters;
    QSet<int> m_columnStates;
};

} // namespace Filters
} // namespace Common
