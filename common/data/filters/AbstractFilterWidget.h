#pragma once

#include "common/shell/translation/TranslationListGetter.h"

#include <QWidget>

#include <memory>

namespace Common {
namespace Filters {

class IFilter;

namespace Ui {
class AbstractFilterWidget;
}

// One column's editor in the filter bar: the column name, an X button that
// switches the filter off, the operator combo and the value editors. Each
// createFilter() is a fresh snapshot of the editor's state.
class AbstractFilterWidget : public QWidget
{
    Q_OBJECT
public:
    AbstractFilterWidget(const TranslationListGetter &operatorTexts, QWidget *parent = nullptr);
    ~AbstractFilterWidget() override;

    // A new predicate owned by the caller.
    virtual IFilter *createFilter() const = 0;

    void setLabelText(const QString &text);
    void setIndex(int index);
    int currentOperatorIndex() const;
    void addValueWidget(QWidget *widget);
    void emitFilterChanged();

signals:
    void filterChanged(int index);
    void xClicked(int index);

public slots:
    void xButtonClicked();
    void onComboChanged(int comboIndex);

protected:
    // Editors without a range only announce the change.
    virtual void onOperatorChanged();

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    TranslationListGetter m_operatorTexts;
    std::unique_ptr<Ui::AbstractFilterWidget> m_ui;
    int m_index = 0;
};

} // namespace Filters
} // namespace Common
