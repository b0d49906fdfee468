#pragma once

#include <QObject>
#include <QStandardItem>
#include <QVariant>

class QModelIndex;
class QWidget;

namespace Common::KivoModel {

class NKivoPropertiesDelegate;

// A cell of a settings table. The item knows its parameter id, keeps its
// value under Qt::UserRole, makes its own display text and creates, fills and
// reads its own editor; the delegate only forwards to it. The QObject part
// parents objects that an editor uses (such as a validator).
class KivoAbstractItem : public QStandardItem, public QObject
{
public:
    explicit KivoAbstractItem(int id);

    QVariant data(int role = Qt::UserRole + 1) const override;
    void setData(const QVariant& value, int role = Qt::UserRole + 1) override;

    // No editor in the base.
    virtual QWidget* createEditor(QWidget* parent, const QModelIndex& index,
                                  NKivoPropertiesDelegate* delegate);
    // True when the editor is of the kind this item creates.
    virtual bool setEditorData(QWidget* editor) = 0;
    virtual void destroyEditor(QWidget* editor);
    virtual QVariant value() const;
    virtual void setModelData(QWidget* editor) = 0;
    virtual QString text() const;
    virtual void retranslate();
    // In a model, a changed value makes the model emit itemChanged.
    virtual void setValue(const QVariant& value);

    int id() const { return m_id; }

private:
    const qint32 m_id;
};

} // namespace Common::KivoModel
