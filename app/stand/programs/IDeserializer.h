#pragma once

#include "app/stand/programs/AppModelUnion.h"

#include <QJsonObject>

namespace Ryn::Stand {

// Reads a stand program object. On failure `ok` is false and the result is a
// default union; nothing of a partly read object reaches it.
class IDeserializer {
public:
    virtual ~IDeserializer() = default;
    virtual AppModelUnion deserialize(const QJsonObject& object, bool& ok) const = 0;
};

} // namespace Ryn::Stand
