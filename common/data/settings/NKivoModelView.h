#pragma once

#include "common/data/settings/KivoModelRows.h"

#include <QTableView>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

namespace Common {
class TranslatedText;
}

namespace Common::KivoModel {

class KivoAbstractItem;
class NKivoPropertiesDelegate;

// A settings table that is its own view, with its own model and delegate.
// Same rows and change signal as KivoModelWrapper.
class NKivoModelView : public QTableView
{
    Q_OBJECT
public:
    explicit NKivoModelView(QWidget* parent = nullptr);

    QStandardItemModel* model() const { return m_model; }

    // Appends the row, then spans it across both columns.
    void appendTitleRow(KivoAbstractItem* item);
    void addTitle(const QString& text);
    void addTitle(const TranslatedText& text);
    // The model takes ownership of the item.
    void addItem(const QString& name, KivoAbstractItem* item);
    void addItem(const TranslatedText& name, KivoAbstractItem* item);

    KivoAbstractItem* item(int id) const;
    int rowOf(int id) const;
    void setValue(int id, const QVariant& value);
    QVariant value(int id) const;
    void setEnabled(int id, bool enabled);
    void enable(int id);
    void disable(int id);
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
    QStandardItemModel* m_model;
    NKivoPropertiesDelegate* m_delegate;
    KivoModelRows m_rows;
};

} // namespace Common::KivoModel
