/*
 * Keeps parsed stand profiles in memory, with a model and a loaded flag for each program and
 * index. reset() sizes both arrays together, and hasSlot() guards each later access, so an index
 * outside the slots reads as a default model or not loaded and writes nothing. parseProfile()
 * fills a slot and sets its flag.
 */
#include "app/communication/controllers/ProfilesCache.h"

#include "app/communication/stand/ProfileParser.h"

namespace Ryn::Stand {

namespace {

AppModelUnion defaultModelOf(int program)
{
    switch (static_cast<App>(program)) {
    case App::Cycle:
        return AppModelUnion(CycleApp());
    case App::Step:
        return AppModelUnion(StepApp());
    case App::Advanced:
        return AppModelUnion(AdvancedApp());
    default:
        return AppModelUnion(PeakApp());
    }
}

} // namespace

void ProfilesCache::reset(int count)
{
    m_count = qMax(0, count);
    for (int program = 0; program < kProgramCount; ++program) {
        m_models[program] = QVector<AppModelUnion>(m_count, defaultModelOf(program));
        m_loaded[program] = QByteArray(m_count, '\0');
    }
}

bool ProfilesCache::hasSlot(App app, int index) const
{
    // A negative value would become a huge unsigned one, so the single comparison with
    // kProgramCount refuses both ends.
    const auto program = static_cast<quint32>(app);
    return program < quint32(kProgramCount) && index >= 0 && index < m_count;
}

bool ProfilesCache::isProfileLoaded(App app, int index) const
{
    return hasSlot(app, index) && m_loaded[static_cast<int>(app)].at(index) != '\0';
}

AppModelUnion ProfilesCache::profile(App app, int index) const
{
    return hasSlot(app, index) ? m_models[static_cast<int>(app)].at(index) : AppModelUnion();
}

void ProfilesCache::setProfileLoaded(App app, int index, bool loaded)
{
    if (hasSlot(app, index))
        m_loaded[static_cast<int>(app)][index] = loaded ? '\1' : '\0';
}

bool ProfilesCache::parseProfile(App app, quint32 profileIndex, const QList<QByteArray>& fields,
                                 const QList<QByteArray>& steps)
{
    // The size check has to come first: above INT_MAX the conversion to int could give a negative
    // index.
    if (profileIndex > quint32(INT_MAX) || !hasSlot(app, int(profileIndex)))
        return false;
    const int index = int(profileIndex);
    AppModelUnion model;
    const bool parsed = Communication::Stand::parseProfileParameters(model, app, fields, steps);
    if (parsed)
        m_models[static_cast<int>(app)][index] = model;
    setProfileLoaded(app, index, parsed);
    return parsed;
}

} // namespace Ryn::Stand
