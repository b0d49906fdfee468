#pragma once

#include "tools/portkeeper/IFirewall.h"

namespace Portkeeper {

// The Windows Firewall through its COM interfaces (policy, rule collection, rule).
class WindowsFirewall : public IFirewall {
public:
    HResult initialize() override;
    void uninitialize() override;
    HResult createPolicy(IFirewallPolicy*& policy) override;
    HResult createRule(IFirewallRule*& rule) override;
};

} // namespace Portkeeper
