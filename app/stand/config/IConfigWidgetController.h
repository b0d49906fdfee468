#pragma once

#include "common/shell/translation/IRetranslatable.h"

namespace Ryn {

class IConfigWidget;

// What the configuration form reports to its controller.
class IConfigWidgetController : public Common::IRetranslatable
{
public:
    virtual void setConfigWidget(IConfigWidget* widget) = 0;
    virtual void refreshDeviceProfiles() = 0;
    virtual void uploadProfile() = 0;
    virtual void importProfileToWorkspace() = 0;
    virtual void downloadProfile(int profile) = 0;
};

} // namespace Ryn
