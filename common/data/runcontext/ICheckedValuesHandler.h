#pragma once

#include <QSet>

namespace Common::RunContext {

// The values printed in the report.
class ICheckedValuesHandler
{
public:
    virtual ~ICheckedValuesHandler() = default;
    virtual QSet<int> checked() const = 0;
    virtual void setChecked(int id, bool checked) = 0;
    virtual void setAllChecked(const QSet<int>& ids) = 0;
};

} // namespace Common::RunContext
