#pragma once

#include "common/data/settings/KivoAbstractItem.h"

namespace Common::KivoModel {

// A dotted IPv4 address; in netmask mode a committed text is turned into the
// mask of its leading one bits.
class KivoIPLineItem : public KivoAbstractItem
{
public:
    KivoIPLineItem(int id, const QString& text, bool isMask);

    void setAddress(quint32 address);

    QWidget* createEditor(QWidget* parent, const QModelIndex& index,
                          NKivoPropertiesDelegate* delegate) override;
    bool setEditorData(QWidget* editor) override;
    void setModelData(QWidget* editor) override;

    // "0.0.0.0" for a text that is no address.
    static QString normalisedMask(const QString& text);

private:
    const bool m_isMask;
};

} // namespace Common::KivoModel
