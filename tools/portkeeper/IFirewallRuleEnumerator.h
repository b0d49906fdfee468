#pragma once

#include "tools/portkeeper/FirewallTypes.h"

namespace Portkeeper {

class IFirewallRule;

// Walks the rules of a rule collection one at a time.
class IFirewallRuleEnumerator {
public:
    // kSOk with the next rule (the caller releases it), kSFalse when no rule is left.
    virtual HResult next(IFirewallRule*& rule) = 0;
    virtual void release() = 0;

protected:
    virtual ~IFirewallRuleEnumerator() = default;
};

} // namespace Portkeeper
