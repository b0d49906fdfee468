#pragma once

#include "tools/portkeeper/FirewallTypes.h"

namespace Portkeeper {

class IFirewallRules;

// The firewall policy: its rule collection and the profiles active now.
class IFirewallPolicy {
public:
    virtual HResult getRules(IFirewallRules*& rules) = 0;
    virtual HResult getCurrentProfileTypes(long& profiles) = 0;
    virtual void release() = 0;

protected:
    virtual ~IFirewallPolicy() = default;
};

} // namespace Portkeeper
