/*
 * Interface through which Json::save() gets the object it writes.
 */
#pragma once

#include <QJsonObject>

namespace Common::Json {

class IJsonSerializable
{
public:
    virtual ~IJsonSerializable() = default;
    virtual QJsonObject toJson() const = 0;
};

} // namespace Common::Json
