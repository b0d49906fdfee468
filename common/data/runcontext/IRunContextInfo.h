#pragma once

#include <QSet>
#include <QString>
#include <QVector>

namespace Common::RunContext {

// How a run context describes its values (addressed by integer ids) and
// where they are kept in the settings store.
class IRunContextInfo
{
public:
    virtual ~IRunContextInfo() = default;
    // The ids that carry report values.
    virtual QSet<int> valueIdSet() const = 0;
    // Every id, in display order.
    virtual QVector<int> valueIds() const = 0;
    // The settings key of an id; empty for an id that is never stored.
    virtual QString keyName(int id) const = 0;
    virtual QSet<int> defaultChecked() const = 0;
    // The ids whose value is stored as text.
    virtual QSet<int> storedValueIds() const = 0;
    virtual int timeId() const = 0;
    virtual int dateId() const = 0;
    virtual QString checkGroup() const = 0;
    virtual QString valueGroup() const = 0;
};

} // namespace Common::RunContext
