#pragma once

#include "app/measurement/stand/IOSingleAppControls.h"

namespace Ryn {

// The controls the execution controller holds from the start: forwards to
// the controls attached later, and answers fixed values until then.
class NestedSingleAppControls : public IOSingleAppControls
{
    Q_OBJECT
public:
    static constexpr int kDefaultInterval = 250;
    static constexpr int kDefaultProfileIndex = 0;
    static constexpr int kDefaultProfileCount = 50;

    using IOSingleAppControls::IOSingleAppControls;

    // Not owned.
    void setNested(IOSingleAppControls* nested);

    void setIntervalEnabled(bool enabled) override;
    int interval() const override;
    void setInterval(int interval) override;
    void setProfileEnabled(bool enabled) override;
    int profileIndex() const override;
    void setProfileIndex(int index) override;
    void clearProfiles() override;
    int profileCount() const override;
    void setProfiles(const QStringList& names) override;
    void setProfileVisible(bool visible) override;
    void retranslate() override;

private:
    IOSingleAppControls* m_nested = nullptr;
};

} // namespace Ryn
