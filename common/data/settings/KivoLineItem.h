#pragma once

#include "common/data/settings/KivoAbstractItem.h"

namespace Common::KivoModel {

// A free text value, edited in a line edit.
class KivoLineItem : public KivoAbstractItem
{
public:
    KivoLineItem(int id, const QString& text);

    QWidget* createEditor(QWidget* parent, const QModelIndex& index,
                          NKivoPropertiesDelegate* delegate) override;
    bool setEditorData(QWidget* editor) override;
    void setModelData(QWidget* editor) override;
};

} // namespace Common::KivoModel
