#pragma once

#include <QDialog>
#include <QSet>
#include <QStringList>

#include <memory>

namespace Common {
namespace Filters {

namespace Ui {
class FilterDialog;
}

// A non-modal list of checkable column names; Confirm takes the checked rows
// and announces them, Cancel only hides the dialog.
class FilterDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FilterDialog(QWidget *parent = nullptr);
    ~FilterDialog() override;

    // Only while the list is still empty.
    void setItems(const QStringList &texts);
    // Only when the list has exactly as many items as texts.
    void updateItemTexts(const QStringList &texts);
    void openWith(const QSet<int> &checked);
    QSet<int> checkedItems() const;

signals:
    void filtersChanged();

public slots:
    void confirmClicked();
    void cancelClicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::FilterDialog> m_ui;
    QSet<int> m_checked;
};

} // namespace Filters
} // namespace Common
