#pragma once

#include "common/data/files/IJsonSerializable.h"

#include <QJsonObject>

namespace Ryn::Stand {

class IAppModelUnion;

// Writes the program that a union currently selects as one JSON object, in
// the program's own unit system. Reads the union anew on every call.
class AppJsonSerializer : public Common::Json::IJsonSerializable {
public:
    // The union must outlive the serializer.
    explicit AppJsonSerializer(const IAppModelUnion& models);

    // An empty object for manual operation and unknown programs.
    QJsonObject serialize() const;
    QJsonObject toJson() const override;

private:
    const IAppModelUnion& m_models;
};

} // namespace Ryn::Stand
