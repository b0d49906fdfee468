#pragma once

#include <QVariant>

namespace Common::AppModel {

// Reacts to a changed value of a settings table row.
class IModelChangeHandler
{
public:
    virtual ~IModelChangeHandler() = default;
    virtual void onModelChanged(int id, const QVariant& value) = 0;
};

// Writes a settings section to the settings store.
class ISettingSavable
{
public:
    virtual ~ISettingSavable() = default;
    virtual void save() = 0;
};

} // namespace Common::AppModel
