#pragma once

#include "app/measurement/stand/IOSingleAppControls.h"

namespace Ryn {
class IAppControls;
}

namespace Ryn::Stand {

// The controls widget behind the controls interface.
class NewAppControls : public IOSingleAppControls
{
    Q_OBJECT
public:
    explicit NewAppControls(IAppControls& controls);

    void setIntervalEnabled(bool enabled) override;
    int interval() const override;
    // The box keeps the value within its range.
    void setInterval(int interval) override;
    void setProfileEnabled(bool enabled) override;
    int profileIndex() const override;
    void setProfileIndex(int index) override;
    void clearProfiles() override;
    int profileCount() const override;
    void setProfiles(const QStringList& names) override;
    void setProfileVisible(bool visible) override;
    // Renames the profile entries in the current language.
    void retranslate() override;

private:
    IAppControls& m_controls;
};

} // namespace Ryn::Stand
