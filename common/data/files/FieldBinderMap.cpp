/*
 * Runs its readers over one JSON object and then deletes them, so the map must be filled again
 * before another read. With no readers the read succeeds at once.
 */
#include "common/data/files/FieldBinderMap.h"

#include <QJsonValue>

namespace Common::Json {

FieldBinderMap::~FieldBinderMap()
{
    clear();
}

void FieldBinderMap::insert(const QString& key, IParsable* binder)
{
    auto found = m_binders.find(key);
    if (found != m_binders.end()) {
        // Giving the same reader again for its key must not delete it, as it stays in the map.
        if (found.value() != binder)
            delete found.value();
        found.value() = binder;
    } else {
        m_binders.insert(key, binder);
    }
}

void FieldBinderMap::insert(const QString& key, std::unique_ptr<IParsable> binder)
{
    insert(key, binder.release());
}

bool FieldBinderMap::readFrom(const QJsonObject& object, QString* failedKey)
{
    m_object = object;
    bool result = true;
    for (auto it = m_binders.cbegin(); it != m_binders.cend(); ++it) {
        const bool present = m_object.contains(it.key());
        const bool read = present && it.value() && it.value()->parse(m_object.value(it.key()));
        // Only the first failure is named; after a refused value the later readers still run.
        if (!read && result && failedKey)
            *failedKey = it.key();
        result = result && read;
        if (!present)
            break;
    }
    clear();
    return result;
}

void FieldBinderMap::clear()
{
    qDeleteAll(m_binders);
    // Drops the deleted pointers so that the destructor does not delete them again.
    m_binders.clear();
}

} // namespace Common::Json
