#pragma once

#include "common/data/settings/KivoModelRows.h"
#include "common/shell/translation/IRetranslatable.h"

#include <QObject>
#include <QVariant>
#include <QVector>

class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace Common {
class TranslatedText;
}

namespace Common::KivoModel {

class KivoAbstractItem;
class NKivoPropertiesDelegate;

// A settings table without a view of its own: it owns the rows' model and
// the delegate, and a form's KivoModelView shows them (attachView). Every
// change of a value, by the user or through setValue, arrives as one
// parameterChanged(id, value); titles re-stored by retranslate arrive with
// id -1.
class KivoModelWrapper : public QObject, public IRetranslatable
{
    Q_OBJECT
public:
    // The model and the delegate are children of the parent, not of the
    // wrapper, so a view can keep showing them.
    explicit KivoModelWrapper(QObject* parent = nullptr);

    QStandardItemModel* model() const { return m_model; }
    NKivoPropertiesDelegate* delegate() const { return m_delegate; }
    QVector<int> titleRows() const { return m_titleRows; }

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

    void retranslate() override;

    static void attachView(QTableView* view, KivoModelWrapper& wrapper);
    // Rows added after this call need another call.
    static void applyTitleSpans(QTableView* view, const KivoModelWrapper& wrapper);

signals:
    void parameterChanged(int name, QVariant value);

protected slots:
    void onParameterChanged(QStandardItem* item);

private:
    QStandardItemModel* m_model;
    NKivoPropertiesDelegate* m_delegate;
    QVector<int> m_titleRows;
    KivoModelRows m_rows;
};

} // namespace Common::KivoModel
