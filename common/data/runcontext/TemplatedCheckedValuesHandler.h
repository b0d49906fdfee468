/*
 * Lets code that knows only int ids read and change a set of enumeration values owned elsewhere.
 * Each call converts at the border, so the set itself is the only state.
 */
#pragma once

#include "common/data/runcontext/ICheckedValuesHandler.h"
#include "common/data/runcontext/ValueIntConverter.h"

namespace Common::RunContext {

// The checked-values view of a run context's own set of printed values.
template <typename Enum, typename Converter = ValueIntConverter<Enum>>
class TemplatedCheckedValuesHandler : public ICheckedValuesHandler
{
public:
    // Keeps a reference, not a copy: the set must outlive this object, and changes show in it at
    // once.
    explicit TemplatedCheckedValuesHandler(QSet<Enum>& values) : m_values(values) {}

    QSet<int> checked() const override
    {
        QSet<int> ids;
        for (Enum value : m_values)
            ids.insert(Converter::toInt(value));
        return ids;
    }

    void setChecked(int id, bool checked) override
    {
        if (checked)
            m_values.insert(Converter::fromInt(id));
        else
            m_values.remove(Converter::fromInt(id));
    }

    // Replaces the set; values not among the ids are dropped.
    void setAllChecked(const QSet<int>& ids) override
    {
        m_values.clear();
        for (int id : ids)
            m_values.insert(Converter::fromInt(id));
    }

private:
    QSet<Enum>& m_values;
};

} // namespace Common::RunContext
