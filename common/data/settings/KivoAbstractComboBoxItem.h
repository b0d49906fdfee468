#pragma once

#include "common/data/settings/KivoAbstractItem.h"

#include <memory>

namespace Common::KivoModel {

class IListItemNameGetter;

// A choice: the value is the index of an entry; the names come from the
// getter at every paint, so translated names and system values stay current.
class KivoAbstractComboBoxItem : public KivoAbstractItem
{
public:
    // Takes ownership of the getter; an initial index outside the entries
    // gives 0.
    KivoAbstractComboBoxItem(int id, IListItemNameGetter* nameGetter, int initialIndex);
    ~KivoAbstractComboBoxItem() override;

    // The combo box commits as soon as an entry is activated.
    QWidget* createEditor(QWidget* parent, const QModelIndex& index,
                          NKivoPropertiesDelegate* delegate) override;
    bool setEditorData(QWidget* editor) override;
    void setModelData(QWidget* editor) override;
    // Empty for an index outside the entries.
    QString text() const override;

private:
    std::unique_ptr<IListItemNameGetter> m_nameGetter;
};

} // namespace Common::KivoModel
