#pragma once

#include "common/data/files/IParsable.h"

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <memory>

namespace Common::Json {

// Binds JSON keys to field readers for one read of one object. The readers
// are walked in key order and released after the read.
class FieldBinderMap
{
public:
    FieldBinderMap() = default;
    FieldBinderMap(const FieldBinderMap&) = delete;
    FieldBinderMap& operator=(const FieldBinderMap&) = delete;
    ~FieldBinderMap();

    // Adds or replaces the reader of a key; the map takes ownership.
    void insert(const QString& key, IParsable* binder);
    void insert(const QString& key, std::unique_ptr<IParsable> binder);

    // True when every key is present and every reader accepted its value. A
    // missing key stops the read; fields read before it keep their new values.
    // On failure `failedKey`, when given, names the first key missing or refused.
    bool readFrom(const QJsonObject& object, QString* failedKey = nullptr);

private:
    void clear();

    QMap<QString, IParsable*> m_binders;
    QJsonObject m_object;
};

} // namespace Common::Json
