#pragma once

class QJsonValue;

namespace Common::Json {

// Reads one field from the value of its JSON key; false when the value does
// not fit the field.
class IParsable
{
public:
    virtual ~IParsable() = default;
    virtual bool parse(const QJsonValue& value) = 0;
};

} // namespace Common::Json
