#pragma once

#include <QStyledItemDelegate>

namespace Common::KivoModel {

class KivoAbstractItem;

// Forwards all editing to the settings-table item of the cell.
class NKivoPropertiesDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NKivoPropertiesDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    // A QTime reads "1h 5min 3sec".
    QString displayText(const QVariant& value, const QLocale& locale) const override;

public slots:
    // For editors that are done as soon as a choice is made.
    void commitAndCloseEditor();

private:
    static KivoAbstractItem* itemOf(const QModelIndex& index);
};

} // namespace Common::KivoModel
