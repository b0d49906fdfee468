#pragma once

#include <QString>

namespace Common::KivoModel {

// The entry names of a choice item.
class IListItemNameGetter
{
public:
    virtual ~IListItemNameGetter() = default;
    virtual QString name(int index) const = 0;
    virtual int count() const = 0;
};

} // namespace Common::KivoModel
