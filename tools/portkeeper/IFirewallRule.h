#pragma once

#include "tools/portkeeper/FirewallTypes.h"

#include <string>

namespace Portkeeper {

// One firewall rule object. Texts are UTF-16 code units, whatever the width of wchar_t.
// Objects are handed out by their back-end and given back with release().
class IFirewallRule {
public:
    virtual HResult putName(const std::wstring& name) = 0;
    virtual HResult getName(std::wstring& name) const = 0;
    virtual HResult putDescription(const std::wstring& description) = 0;
    virtual HResult putApplicationName(const std::wstring& applicationPath) = 0;
    virtual HResult putProtocol(long protocol) = 0;
    virtual HResult putLocalPorts(const std::wstring& ports) = 0;
    virtual HResult putRemotePorts(const std::wstring& ports) = 0;
    virtual HResult putDirection(RuleDirection direction) = 0;
    virtual HResult putGrouping(const std::wstring& grouping) = 0;
    virtual HResult putProfiles(long profiles) = 0;
    virtual HResult putAction(long action) = 0;
    virtual HResult putEnabled(short enabled) = 0;
    virtual void release() = 0;

protected:
    virtual ~IFirewallRule() = default;
};

} // namespace Portkeeper
