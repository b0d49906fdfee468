#pragma once

#include "common/data/settings/KivoModelRows.h"

#include <QTableView>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

namespace Common::KivoModel {

class KivoAbstractItem;
class NKivoPropertiesDelegate;

// A settings table that is its own view, with its own model and delegate.
// Same rows and change signal as KivoModelWrapper.
class NKivoModelView : public QTableView, public KivoModelRows
{
    Q_OBJECT
public:
    // The model and the delegate are the view's children and go with it.
    explicit NKivoModelView(QWidget* parent = nullptr);

    QStandardItemModel* model() const { return &rowModel(); }

    // Appends the row, then spans it across both columns.
    void appendTitleRow(KivoAbstractItem* item) override;

    using KivoModelRows::setEnabled;
    using QTableView::setEnabled;

    void retranslate();

    // True while an editor is open; owners refreshing values from outside
    // check it so as not to overwrite a cell the user is editing.
    bool isEditing() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void parameterChanged(int name, QVariant value);

protected slots:
    void onParameterChanged(QStandardItem* item);

private:
    NKivoPropertiesDelegate* m_delegate;
};

} // namespace Common::KivoModel
