#pragma once

#include "common/data/settings/KivoModelRows.h"
#include "common/shell/translation/IRetranslatable.h"

#include <QObject>
#include <QVariant>
#include <QVector>

class QStandardItem;
class QStandardItemModel;
class QTableView;

namespace Common::KivoModel {

class KivoAbstractItem;
class NKivoPropertiesDelegate;

// A settings table without a view of its own: it owns the rows' model and
// the delegate, and a form's KivoModelView shows them (attachView). Every
// change of a value, by the user or through setValue, arrives as one
// parameterChanged(id, value); titles re-stored by retranslate arrive with
// id -1.
class KivoModelWrapper : public QObject, public IRetranslatable, public KivoModelRows
{
    Q_OBJECT
public:
    // The model and the delegate are children of the parent, not of the
    // wrapper, so a view can keep showing them; without a parent the wrapper
    // owns them, and a view attached to them must go first.
    explicit KivoModelWrapper(QObject* parent = nullptr);

    QStandardItemModel* model() const { return &rowModel(); }
    NKivoPropertiesDelegate* delegate() const { return m_delegate; }
    QVector<int> titleRows() const { return m_titleRows; }

    // Records the row as a title row, then appends it.
    void appendTitleRow(KivoAbstractItem* item) override;

    void retranslate() override;

    static void attachView(QTableView* view, KivoModelWrapper& wrapper);
    // Rows added after this call need another call.
    static void applyTitleSpans(QTableView* view, const KivoModelWrapper& wrapper);

signals:
    void parameterChanged(int name, QVariant value);

protected slots:
    void onParameterChanged(QStandardItem* item);

private:
    NKivoPropertiesDelegate* m_delegate;
    QVector<int> m_titleRows;
};

} // namespace Common::KivoModel
