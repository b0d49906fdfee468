/*
 * Turns a command line into firewall changes: run() checks the arguments, converts the texts from
 * UTF-8 and passes them to PrepareFirewallRules or RemoveFirewallRules. Those derive four rule
 * names and handle each rule separately through addRule or removeRule. Both of these hand a lambda
 * to rulesOperation, which opens the firewall, lends out the rule collection and the policy, and
 * closes it again, so no firewall object outlives the handling of one rule. The lambdas return
 * nothing: they pass success out through a captured flag and write failures to the output stream
 * as they occur.
 */
#include "tools/portkeeper/FirewallRuleTool.h"

#include "tools/portkeeper/IFirewall.h"
#include "tools/portkeeper/IFirewallPolicy.h"
#include "tools/portkeeper/IFirewallRule.h"
#include "tools/portkeeper/IFirewallRuleEnumerator.h"
#include "tools/portkeeper/IFirewallRules.h"
#include "tools/portkeeper/UnicodeText.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>

namespace Portkeeper {

namespace {

const std::string kAddCommand = "ADD_RULES";
const std::string kRemoveCommand = "REMOVE_RULES";
// Passed as the remote ports in both directions, so a rule matches on the port at the other end of
// the connection, for inbound traffic too.
const std::wstring kRemotePorts = L"65535,65534,65533";
const std::wstring kUdp = L"UDP";
const std::wstring kTcp = L"TCP";

// Gives a firewall object back when the holder goes out of scope.
struct Releaser {
    // The firewall interfaces have protected destructors, so the default deleter of unique_ptr
    // would not compile for them. unique_ptr skips this call when it holds null.
    template <typename T>
    void operator()(T* object) const { object->release(); }
};
template <typename T>
using Held = std::unique_ptr<T, Releaser>;

// A call that reports success but hands back no object has failed all the same. The object
// is taken by reference so that it is read after the call has filled it.
template <typename T>
HResult checked(HResult result, T* const& object)
{
    // A failure keeps its own code; only a success with a null object is replaced, so kSOk with
    // null becomes 0x80004003. Callers can then dereference the object after testing failed()
    // alone.
    return succeeded(result) && !object ? kEPointer : result;
}

} // namespace

FirewallRuleTool::FirewallRuleTool(const Deps& deps)
    : m_firewall(deps.firewall)
    , m_out(deps.out)
{
}

// Arguments are checked before the firewall is touched, so every exit code except success and
// kExitFirewallFailed means that nothing was changed. The command word must match exactly,
// including case.
int FirewallRuleTool::run(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        return kExitTooFewArguments;

    const std::string& command = arguments[0];
    const bool add = command == kAddCommand;
    if (!add && command != kRemoveCommand)
        return kExitUnknownCommand;

    // An empty path would leave a rule that allows every program on those ports.
    if (add && (arguments.size() < 3 || arguments[2].empty())) {
        m_out << "ADD_RULES needs a rule name and an application path\n";
        return kExitTooFewArguments;
    }

    const std::optional<std::wstring> name = s_stringToUnicodeString(arguments[1]);
    if (!name) {
        m_out << "The rule name is not valid UTF-8\n";
        return kExitInvalidArgument;
    }
    // Removal goes by name alone; further arguments after the name are ignored.
    if (!add)
        return RemoveFirewallRules(*name) ? kExitSuccess : kExitFirewallFailed;

    const std::optional<std::wstring> path = s_stringToUnicodeString(arguments[2]);
    if (!path) {
        m_out << "The application path is not valid UTF-8\n";
        return kExitInvalidArgument;
    }
    return PrepareFirewallRules(*name, *path) ? kExitSuccess : kExitFirewallFailed;
}

bool FirewallRuleTool::PrepareFirewallRules(const std::wstring& name, const std::wstring& appPath)
{
    const std::wstring inboundDescription = L"Allow inbound network traffic to " + name;
    const std::wstring outboundDescription = L"Allow outbound network traffic from " + name;
    const std::wstring group = name + L" Group";
    const std::wstring localPorts;

    // Every rule is attempted even after a failure, so that as many as possible exist.
    bool allAdded = addRule(getGroupName(name, kUdp, true), inboundDescription, group, appPath,
                            kRemotePorts, localPorts, RuleDirection::Inbound, kProtocolUdp);
    // &= on bool evaluates its right side even when allAdded is already false, which && would not
    // do. One failure therefore makes the result false without skipping the remaining rules.
    allAdded &= addRule(getGroupName(name, kUdp, false), outboundDescription, group, appPath,
                        kRemotePorts, localPorts, RuleDirection::Outbound, kProtocolUdp);
    allAdded &= addRule(getGroupName(name, kTcp, true), inboundDescription, group, appPath,
                        kRemotePorts, localPorts, RuleDirection::Inbound, kProtocolTcp);
    allAdded &= addRule(getGroupName(name, kTcp, false), outboundDescription, group, appPath,
                        kRemotePorts, localPorts, RuleDirection::Outbound, kProtocolTcp);
    return allAdded;
}

// The names must come out exactly as PrepareFirewallRules built them, because nothing else links a
// stored rule to this tool. A changed protocol word or name pattern would leave earlier rules
// behind.
bool FirewallRuleTool::RemoveFirewallRules(const std::wstring& name)
{
    bool allRemoved = removeRule(getGroupName(name, kTcp, true));
    allRemoved &= removeRule(getGroupName(name, kTcp, false));
    allRemoved &= removeRule(getGroupName(name, kUdp, true));
    allRemoved &= removeRule(getGroupName(name, kUdp, false));
    return allRemoved;
}

bool FirewallRuleTool::addRule(const std::wstring& name, const std::wstring& description,
                               const std::wstring& grouping, const std::wstring& applicationPath,
                               const std::wstring& remotePorts, const std::wstring& localPorts,
                               RuleDirection direction, long protocol)
{
    // Set by the lambda through its reference capture. It stays false on each early return, so a
    // rule counts as added only after add() has succeeded.
    bool added = false;
    const bool opened = rulesOperation([&](IFirewallRules& rules, IFirewallPolicy& policy) {
        long currentProfiles = 0;
        HResult result = policy.getCurrentProfileTypes(currentProfiles);
        if (failed(result)) {
            reportFailure("get_CurrentProfileTypes", result);
            return;
        }

        IFirewallRule* created = nullptr;
        result = checked(m_firewall.createRule(created), created);
        if (failed(result)) {
            reportFailure("CoCreateInstance for Firewall Rule", result);
            return;
        }
        // Released when the lambda ends, which is before rulesOperation gives back the collection
        // and the policy and closes the firewall.
        const Held<IFirewallRule> rule(created);

        // Every property is set, in order; a rule that did not take all of them
        // is not added: without its application path it would allow every program.
        const HResult setResults[] = {
            rule->putName(name),
            rule->putDescription(description),
            rule->putApplicationName(applicationPath),
            rule->putProtocol(protocol),
            rule->putLocalPorts(localPorts),
            rule->putRemotePorts(remotePorts),
            rule->putDirection(direction),
            rule->putGrouping(grouping),
            rule->putProfiles(profilesForRule(currentProfiles)),
            rule->putAction(kActionAllow),
            rule->putEnabled(kVariantTrue),
        };
        // All eleven setters have already run here, since a braced list is evaluated left to
        // right; the loop only looks for the first failure. Keep the protocol ahead of the ports
        // in that list: Windows Firewall refuses ports on a rule whose protocol is not set yet.
        for (const HResult setResult : setResults) {
            if (failed(setResult)) {
                reportFailure("Setting a rule property", setResult);
                return;
            }
        }

        result = rules.add(*rule);
        added = succeeded(result);
        if (!added)
            reportFailure("Add", result);
    });
    return opened && added;
}

// remove() takes away one rule per call, while several rules may share a name, as addRule does not
// look for an existing one. The matches are therefore counted first and remove() is called that
// often: three matches give three calls, none gives no call and still true. Counting first also
// keeps the collection unchanged while it is enumerated.
bool FirewallRuleTool::removeRule(const std::wstring& ruleName)
{
    bool removed = true;
    const bool opened = rulesOperation([&](IFirewallRules& rules, IFirewallPolicy&) {
        const unsigned occurrences = calcRuleOccurences(ruleName, rules);
        for (unsigned i = 0; i < occurrences; ++i) {
            const HResult result = rules.remove(ruleName);
            if (failed(result)) {
                reportFailure("Remove", result);
                removed = false;
                return;
            }
        }
    });
    return opened && removed;
}

// Builds the name of a rule, not of its group: "Demo", "UDP" and true give "Demo inbound UDP". The
// group text, "Demo Group", is put together in PrepareFirewallRules.
std::wstring FirewallRuleTool::getGroupName(const std::wstring& name,
                                            const std::wstring& protocolWord, bool inbound)
{
    return name + L" " + (inbound ? L"inbound" : L"outbound") + L" " + protocolWord;
}

unsigned FirewallRuleTool::calcRuleOccurences(const std::wstring& ruleName, IFirewallRules& rules)
{
    IFirewallRuleEnumerator* obtained = nullptr;
    if (failed(rules.enumerate(obtained)) || !obtained)
        return 0;
    const Held<IFirewallRuleEnumerator> enumerator(obtained);

    unsigned occurrences = 0;
    for (;;) {
        IFirewallRule* fetched = nullptr;
        // The end of the walk is reported as kSFalse, which succeeded() would accept, hence the
        // comparison with kSOk.
        if (enumerator->next(fetched) != kSOk || !fetched)
            break;
        // Each rule fetched is owned here and released at the end of its loop pass, whether or not
        // its name matches.
        const Held<IFirewallRule> rule(fetched);
        std::wstring name;
        if (succeeded(rule->getName(name)) && name == ruleName)
            ++occurrences;
    }
    return occurrences;
}

long FirewallRuleTool::profilesForRule(long currentProfiles)
{
    // With Private and Public active, 2 | 4 = 6 becomes 2. Public alone stays 4, because clearing
    // it would leave no profile, and 1 | 2 = 3 passes through unchanged.
    if ((currentProfiles & kProfilePublic) && (currentProfiles & ~kProfilePublic))
        return currentProfiles & ~kProfilePublic;
    return currentProfiles;
}

bool FirewallRuleTool::rulesOperation(
    const std::function<void(IFirewallRules&, IFirewallPolicy&)>& operation)
{
    HResult result = m_firewall.initialize();
    // A thread already in another apartment mode can still use the firewall, but the
    // initialisation is not ours to undo.
    const bool initialised = succeeded(result);
    if (!initialised && result != kRpcEChangedMode) {
        reportFailure("CoInitializeEx", result);
        return false;
    }

    // Tells that the operation was called, not that it achieved anything; addRule and removeRule
    // combine it with their own flag.
    bool ran = false;
    {
        IFirewallPolicy* obtainedPolicy = nullptr;
        result = checked(m_firewall.createPolicy(obtainedPolicy), obtainedPolicy);
        if (failed(result)) {
            reportFailure("CoCreateInstance for INetFwPolicy2", result);
        } else {
            const Held<IFirewallPolicy> policy(obtainedPolicy);
            IFirewallRules* obtainedRules = nullptr;
            result = checked(policy->getRules(obtainedRules), obtainedRules);
            if (failed(result)) {
                reportFailure("get_Rules", result);
            } else {
                // Declared after the policy, so it is released before it. Both are gone by the
                // time uninitialize() runs below, as COM objects must not be released once COM is
                // closed on the thread.
                const Held<IFirewallRules> rules(obtainedRules);
                operation(*rules, *policy);
                ran = true;
            }
        }
    }

    // kSFalse, which COM gives when the thread was already initialised in the same mode, counts as
    // success too and needs its matching uninitialize().
    if (initialised)
        m_firewall.uninitialize();
    return ran;
}

void FirewallRuleTool::reportFailure(const char* call, HResult result)
{
    char code[16];
    // The step through uint32_t stops sign extension where long has 64 bits: 0x80070005 would
    // otherwise print as 0xffffffff80070005. With it the text takes 10 characters and the
    // terminator, which fits the buffer.
    std::snprintf(code, sizeof code, "0x%08lx",
                  static_cast<unsigned long>(static_cast<std::uint32_t>(result)));
    m_out << call << " failed: " << code << '\n';
}

} // namespace Portkeeper
