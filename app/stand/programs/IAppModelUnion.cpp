/*
 * Finds the id of the selected program by asking the union for the matching model, which the
 * accessor returns by value.
 */
#include "app/stand/programs/IAppModelUnion.h"

namespace Ryn::Stand {

QString currentAppId(const IAppModelUnion& models)
{
    switch (models.currentApp()) {
    case App::Peak:
        return models.peak().id();
    case App::Cycle:
        return models.cycle().id();
    case App::Step:
        return models.step().id();
    case App::Advanced:
        return models.advanced().id();
    default:
        return QString();
    }
}

} // namespace Ryn::Stand
