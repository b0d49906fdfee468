#pragma once

#include <QString>

namespace Ryn {

// The entries of a profile combo box, as the naming helper sees them.
class IProfileBoxWrapper
{
public:
    virtual ~IProfileBoxWrapper() = default;
    virtual int count() const = 0;
    // Appends an entry without icon or user data.
    virtual void addItem(const QString& text) = 0;
    virtual void setItemText(int index, const QString& text) = 0;
    virtual void removeItem(int index) = 0;
    virtual QString itemText(int index) const = 0;
};

} // namespace Ryn
