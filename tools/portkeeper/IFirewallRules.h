#pragma once

#include "tools/portkeeper/FirewallTypes.h"

#include <string>

namespace Portkeeper {

class IFirewallRule;
class IFirewallRuleEnumerator;

// The firewall's rule collection.
class IFirewallRules {
public:
    virtual HResult add(IFirewallRule& rule) = 0;
    // Removes one rule of that name.
    virtual HResult remove(const std::wstring& ruleName) = 0;
    virtual HResult enumerate(IFirewallRuleEnumerator*& enumerator) = 0;
    virtual void release() = 0;

protected:
    virtual ~IFirewallRules() = default;
};

} // namespace Portkeeper
