#pragma once

#include "common/data/runcontext/IDefaultValuesGetter.h"
#include "common/data/runcontext/ValueIntConverter.h"

namespace Common::RunContext {

// Default texts given per enumeration value; asked anew at every lookup so a
// language switch shows.
template <typename Enum, typename Converter = ValueIntConverter<Enum>>
class DefaultValProvider : public IDefaultValuesGetter
{
public:
    QString defaultText(int id) const override { return defaultValues().value(id); }
    bool hasDefault(int id) const override { return defaultValues().contains(id); }

    QMap<int, QString> defaultValues() const override
    {
        QMap<int, QString> byId;
        const QMap<Enum, QString> values = enumDefaults();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            byId.insert(Converter::toInt(it.key()), it.value());
        return byId;
    }

protected:
    virtual QMap<Enum, QString> enumDefaults() const = 0;
};

} // namespace Common::RunContext
