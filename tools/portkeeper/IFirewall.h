#pragma once

#include "tools/portkeeper/FirewallTypes.h"

namespace Portkeeper {

class IFirewallPolicy;
class IFirewallRule;

// Entry to a firewall: the runtime that must be initialised around every use, and the
// factories of the policy and of new rule objects.
class IFirewall {
public:
    virtual ~IFirewall() = default;

    virtual HResult initialize() = 0;
    virtual void uninitialize() = 0;
    virtual HResult createPolicy(IFirewallPolicy*& policy) = 0;
    virtual HResult createRule(IFirewallRule*& rule) = 0;
};

} // namespace Portkeeper
