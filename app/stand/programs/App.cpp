/*
 * Classifies the stand's programs and converts them to and from list indexes, document texts and
 * translated names. The classification and index checks compare numeric enum values, so they hold
 * only while the four programs come first and manual operation follows them directly. Reading a
 * document text goes through a table built with the writing function, so the two directions cannot
 * drift apart.
 */
#include "app/stand/programs/App.h"

#include <QCoreApplication>
#include <QMap>

namespace Ryn::Stand {

namespace {

constexpr App kProfileApps[] = {App::Peak, App::Cycle, App::Step, App::Advanced};
constexpr qint32 kManualIndex = static_cast<qint32>(App::Manual);

quint32 value(App app)
{
    return static_cast<quint32>(app);
}

} // namespace

bool isStepApp(App app)
{
    // Accepts 2 and 3; Manual (4) and Unknown (5) lie above the range.
    return value(app) >= value(App::Step) && value(app) < value(App::Manual);
}

bool isProfileApp(App app)
{
    return value(app) < value(App::Manual);
}

App appFromProfileIndex(qint32 index)
{
    return index >= 0 && index < kManualIndex ? static_cast<App>(index) : App::Manual;
}

App appFromIndex(qint32 index)
{
    // Unlike appFromProfileIndex, this takes 4 as Manual, and a number such as -1 or 5 becomes
    // Unknown.
    return index >= 0 && index <= kManualIndex ? static_cast<App>(index) : App::Unknown;
}

QString appToJsonText(App app)
{
    switch (app) {
    case App::Peak:
        return QStringLiteral("Peak");
    case App::Cycle:
        return QStringLiteral("Cycle");
    case App::Step:
        return QStringLiteral("Step");
    case App::Advanced:
        return QStringLiteral("Advanced");
    // Manual ends up here too, so its text does not read back as Manual.
    default:
        return QStringLiteral("Unknown");
    }
}

App appFromJsonText(const QString& text)
{
    // Built once, on the first call; the lookup is case-sensitive.
    static const QMap<QString, App> table = [] {
        QMap<QString, App> map;
        for (App app : kProfileApps)
            map.insert(appToJsonText(app), app);
        return map;
    }();
    return table.value(text, App::Unknown);
}

QString appDisplayName(App app)
{
    switch (app) {
    case App::Peak:
        return QCoreApplication::translate("QObject", "Peak");
    case App::Cycle:
        return QCoreApplication::translate("QObject", "Cycle");
    case App::Step:
        return QCoreApplication::translate("QObject", "Step");
    case App::Advanced:
        return QCoreApplication::translate("QObject", "Advanced");
    case App::Manual:
        return QCoreApplication::translate("QObject", "Manual");
    default:
        return QCoreApplication::translate("QObject", "Unknown");
    }
}

void forEachApp(const std::function<void(App)>& fn)
{
    for (App app : kProfileApps)
        fn(app);
}

} // namespace Ryn::Stand
