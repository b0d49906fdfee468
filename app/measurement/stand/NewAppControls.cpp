#include "app/measurement/stand/NewAppControls.h"

#include "app/measurement/stand/IAppControls.h"
#include "app/stand/programs/boxes/ProfileBoxNamesHandler.h"
#include "app/stand/programs/boxes/ProfileBoxWrapper.h"

#include <QComboBox>
#include <QSpinBox>

namespace Ryn::Stand {

NewAppControls::NewAppControls(IAppControls& controls)
    : m_controls(controls)
{
    connect(m_controls.profileBox(), qOverload<int>(&QComboBox::currentIndexChanged), this,
            &IOSingleAppControls::profileIndexChanged);
}

void NewAppControls::setIntervalEnabled(bool enabled)
{
    m_controls.intervalBox()->setEnabled(enabled);
}

int NewAppControls::interval() const
{
    return m_controls.intervalBox()->value();
}

void NewAppControls::setInterval(int interval)
{
    m_controls.intervalBox()->setValue(interval);
}

void NewAppControls::setProfileEnabled(bool enabled)
{
    m_controls.profileBox()->setEnabled(enabled);
}

int NewAppControls::profileIndex() const
{
    return m_controls.profileBox()->currentIndex();
}

void NewAppControls::setProfileIndex(int index)
{
    m_controls.profileBox()->setCurrentIndex(index);
}

void NewAppControls::clearProfiles()
{
    m_controls.profileBox()->clear();
}

int NewAppControls::profileCount() const
{
    return m_controls.profileBox()->count();
}

void NewAppControls::setProfiles(const QStringList& names)
{
    ProfileBoxWrapper box(m_controls.profileBox());
    ProfileBoxNamesHandler(&box).setNames(names);
}

void NewAppControls::setProfileVisible(bool visible)
{
    m_controls.setProfileVisible(visible);
}

void NewAppControls::retranslate()
{
    ProfileBoxWrapper box(m_controls.profileBox());
    ProfileBoxNamesHandler(&box).retranslateNames();
}

} // namespace Ryn::Stand

#include "moc_NewAppControls.cpp"
