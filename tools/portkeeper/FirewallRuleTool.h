#pragma once

#include "tools/portkeeper/FirewallTypes.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace Portkeeper {

class IFirewall;
class IFirewallPolicy;
class IFirewallRules;

// Adds the four allow rules (UDP and TCP, inbound and outbound) for an application path and
// the module ports, or removes every rule of those names. All messages go to one stream.
class FirewallRuleTool {
public:
    struct Deps {
        IFirewall& firewall;
        std::ostream& out;
    };

    static constexpr int kExitSuccess = 0;
    static constexpr int kExitTooFewArguments = 1;
    static constexpr int kExitUnknownCommand = 2;
    // The firewall could not be opened, or a rule could not be added or removed.
    static constexpr int kExitFirewallFailed = 3;
    static constexpr int kExitInvalidArgument = 4;

    explicit FirewallRuleTool(const Deps& deps);

    // arguments: what follows the program name on the command line, as UTF-8.
    int run(const std::vector<std::string>& arguments);

    // Both return true when every rule was handled; rules that do not exist are not a failure.
    bool PrepareFirewallRules(const std::wstring& name, const std::wstring& appPath);
    bool RemoveFirewallRules(const std::wstring& name);

    bool addRule(const std::wstring& name, const std::wstring& description,
                 const std::wstring& grouping, const std::wstring& applicationPath,
                 const std::wstring& remotePorts, const std::wstring& localPorts,
                 RuleDirection direction, long protocol);
    bool removeRule(const std::wstring& ruleName);

    // Rule name: name, " ", "inbound" or "outbound", " ", protocolWord.
    static std::wstring getGroupName(const std::wstring& name, const std::wstring& protocolWord,
                                     bool inbound);
    static unsigned calcRuleOccurences(const std::wstring& ruleName, IFirewallRules& rules);
    // Public is dropped when it is active together with another profile.
    static long profilesForRule(long currentProfiles);

    // Opens the firewall, runs the operation on its rule collection and policy and closes it
    // again; false (with a message) when the firewall could not be opened.
    bool rulesOperation(const std::function<void(IFirewallRules&, IFirewallPolicy&)>& operation);

private:
    void reportFailure(const char* call, HResult result);

    IFirewall& m_firewall;
    std::ostream& m_out;
};

} // namespace Portkeeper
