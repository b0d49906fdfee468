#pragma once

#include "app/stand/programs/boxes/IProfileBoxWrapper.h"

class QComboBox;

namespace Ryn {

// A combo box seen as a list of profile entries; the box is not owned. It
// stays as wide as its longest entry, so a chosen profile's name is whole.
class ProfileBoxWrapper : public IProfileBoxWrapper
{
public:
    explicit ProfileBoxWrapper(QComboBox* box);

    int count() const override;
    void addItem(const QString& text) override;
    void setItemText(int index, const QString& text) override;
    void removeItem(int index) override;
    QString itemText(int index) const override;

private:
    QComboBox* m_box;
};

} // namespace Ryn
