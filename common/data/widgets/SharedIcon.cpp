#include "common/data/widgets/SharedIcon.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace Common {

namespace {

// A child of the application, so that the icons (and the icon engines of
// plugins) are released while the application and its plugins still exist.
class IconCache : public QObject
{
public:
    explicit IconCache(QObject* parent) : QObject(parent) {}
    QHash<QString, QIcon> icons;
};

IconCache* iconCache()
{
    static QPointer<IconCache> cache;
    if (!cache)
        cache = new IconCache(QCoreApplication::instance());
    return cache.data();
}

} // namespace

QIcon sharedIcon(const QString& path)
{
    if (!QCoreApplication::instance())
        return QIcon(path);
    QHash<QString, QIcon>& icons = iconCache()->icons;
    const auto found = icons.constFind(path);
    if (found != icons.constEnd())
        return *found;
    const QIcon icon(path);
    icons.insert(path, icon);
    return icon;
}

} // namespace Common
