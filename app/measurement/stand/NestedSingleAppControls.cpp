/*
 * Stands in for interval and profile controls that can be exchanged or absent, so that its user
 * keeps one object and one signal connection. Calls are forwarded to the nested controls, whose
 * profile signal is passed on as this object's own. Without nested controls, setters do nothing
 * and getters answer defaults.
 */
#include "app/measurement/stand/NestedSingleAppControls.h"

namespace Ryn {

void NestedSingleAppControls::setNested(IOSingleAppControls* nested)
{
    // Cutting the old connection first keeps replaced controls from still reporting, and keeps
    // setting the same controls twice from doubling each signal.
    if (m_nested)
        disconnect(m_nested, nullptr, this, nullptr);
    m_nested = nested;
    if (m_nested)
        connect(m_nested, &IOSingleAppControls::profileIndexChanged, this,
                &IOSingleAppControls::profileIndexChanged);
}

void NestedSingleAppControls::setIntervalEnabled(bool enabled)
{
    // A value set while nothing is nested is dropped, not kept for controls nested later; this
    // holds for the other setters too.
    if (m_nested)
        m_nested->setIntervalEnabled(enabled);
}

int NestedSingleAppControls::interval() const
{
    return m_nested ? m_nested->interval() : kDefaultInterval;
}

void NestedSingleAppControls::setInterval(int interval)
{
    if (m_nested)
        m_nested->setInterval(interval);
}

void NestedSingleAppControls::setProfileEnabled(bool enabled)
{
    if (m_nested)
        m_nested->setProfileEnabled(enabled);
}

int NestedSingleAppControls::profileIndex() const
{
    return m_nested ? m_nested->profileIndex() : kDefaultProfileIndex;
}

void NestedSingleAppControls::setProfileIndex(int index)
{
    if (m_nested)
        m_nested->setProfileIndex(index);
}

void NestedSingleAppControls::clearProfiles()
{
    if (m_nested)
        m_nested->clearProfiles();
}

int NestedSingleAppControls::profileCount() const
{
    return m_nested ? m_nested->profileCount() : kDefaultProfileCount;
}

void NestedSingleAppControls::setProfiles(const QStringList& names)
{
    if (m_nested)
        m_nested->setProfiles(names);
}

void NestedSingleAppControls::setProfileVisible(bool visible)
{
    if (m_nested)
        m_nested->setProfileVisible(visible);
}

void NestedSingleAppControls::retranslate()
{
    if (m_nested)
        m_nested->retranslate();
}

} // namespace Ryn

#include "moc_NestedSingleAppControls.cpp"
