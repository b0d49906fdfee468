#pragma once

#include <QMap>
#include <QString>

namespace Common::RunContext {

class IDefaultValuesGetter
{
public:
    virtual ~IDefaultValuesGetter() = default;
    virtual QString defaultText(int id) const = 0;
    virtual bool hasDefault(int id) const = 0;
    // The translated default texts by id.
    virtual QMap<int, QString> defaultValues() const = 0;
};

} // namespace Common::RunContext
