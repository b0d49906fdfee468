/*
 * Stands in for the firewall by logging each call and answering it from a list of scripted
 * failures. The firewall hands out a policy, the policy a rule collection, and the collection an
 * enumerator; rules come from the firewall or the enumerator. These objects keep a reference to
 * the one RecordingFirewall, which holds the log, the rule names and the counters, so it must
 * outlive them. An object counts itself as live on construction and leaves the count in release(),
 * which also deletes it.
 */
#include "RecordingFirewall.h"

#include "tools/portkeeper/IFirewallPolicy.h"
#include "tools/portkeeper/IFirewallRule.h"
#include "tools/portkeeper/IFirewallRuleEnumerator.h"
#include "tools/portkeeper/IFirewallRules.h"

using namespace Portkeeper;

namespace {

// Only the name is kept, since the collection stores nothing else; the other properties are just
// logged with their values.
class Rule : public IFirewallRule {
public:
    Rule(RecordingFirewall& firewall, QString name = QString())
        : m_firewall(firewall), m_name(std::move(name))
    {
        m_firewall.created();
    }

    QString name() const { return m_name; }

    HResult putName(const std::wstring& name) override
    {
        // The name changes only if the call succeeds, so after a scripted failure the rule keeps
        // its former one.
        const HResult result = putText("putName", name);
        if (succeeded(result))
            m_name = RecordingFirewall::fromWide(name);
        return result;
    }
    HResult getName(std::wstring& name) const override
    {
        const HResult result = m_firewall.record("getName");
        if (succeeded(result)) {
            name.clear();
            // Copies one UTF-16 unit into each wchar_t, the reverse of fromWide(). A surrogate
            // pair stays two units even where wchar_t is wider than 16 bits.
            for (const QChar c : m_name)
                name += static_cast<wchar_t>(c.unicode());
        }
        return result;
    }
    HResult putDescription(const std::wstring& text) override { return putText("putDescription", text); }
    HResult putApplicationName(const std::wstring& text) override
    {
        return putText("putApplicationName", text);
    }
    HResult putProtocol(long protocol) override { return putNumber("putProtocol", protocol); }
    HResult putLocalPorts(const std::wstring& text) override { return putText("putLocalPorts", text); }
    HResult putRemotePorts(const std::wstring& text) override { return putText("putRemotePorts", text); }
    HResult putDirection(RuleDirection direction) override
    {
        return putNumber("putDirection", static_cast<long>(direction));
    }
    HResult putGrouping(const std::wstring& text) override { return putText("putGrouping", text); }
    HResult putProfiles(long profiles) override { return putNumber("putProfiles", profiles); }
    HResult putAction(long action) override { return putNumber("putAction", action); }
    HResult putEnabled(short enabled) override { return putNumber("putEnabled", enabled); }
    void release() override
    {
        // Logged before the delete, because m_firewall is a member of the object being destroyed.
        m_firewall.released("rule");
        delete this;
    }

private:
    HResult putText(const char* call, const std::wstring& text)
    {
        return m_firewall.record(call, RecordingFirewall::fromWide(text));
    }
    HResult putNumber(const char* call, long value)
    {
        return m_firewall.record(call, QString::number(value));
    }

    RecordingFirewall& m_firewall;
    QString m_name;
};

// Walks a copy of the names taken when it was made, so removing rules meanwhile does not shift its
// position.
class Enumerator : public IFirewallRuleEnumerator {
public:
    Enumerator(RecordingFirewall& firewall, QStringList names)
        : m_firewall(firewall), m_names(std::move(names))
    {
        m_firewall.created();
    }

    HResult next(IFirewallRule*& rule) override
    {
        // The call that finds the end is counted too: two names take three calls, and the third
        // returns kSFalse without setting rule.
        HResult result = m_firewall.record("next");
        if (failed(result))
            return result;
        if (m_next == m_names.size())
            return kSFalse;
        rule = new Rule(m_firewall, m_names.at(m_next++));
        return kSOk;
    }
    void release() override
    {
        m_firewall.released("enumerator");
        delete this;
    }

private:
    RecordingFirewall& m_firewall;
    QStringList m_names;
    int m_next = 0;
};

class Rules : public IFirewallRules {
public:
    explicit Rules(RecordingFirewall& firewall) : m_firewall(firewall) { m_firewall.created(); }

    HResult add(IFirewallRule& rule) override
    {
        // The cast holds only for rules made by this recorder. The name is copied at this moment,
        // so renaming the rule later does not alter the collection.
        const QString name = static_cast<Rule&>(rule).name();
        const HResult result = m_firewall.record("add", name);
        if (succeeded(result))
            m_firewall.ruleNames.append(name);
        return result;
    }
    HResult remove(const std::wstring& ruleName) override
    {
        const QString name = RecordingFirewall::fromWide(ruleName);
        const HResult result = m_firewall.record("remove", name);
        // Takes out the first exact, case-sensitive match, so duplicates need one call each. A
        // name that is not present still reports success.
        if (succeeded(result))
            m_firewall.ruleNames.removeOne(name);
        return result;
    }
    HResult enumerate(IFirewallRuleEnumerator*& enumerator) override
    {
        const HResult result = m_firewall.record("enumerate");
        // On failure the caller's pointer is left untouched, as in the other calls that hand out
        // objects.
        if (succeeded(result))
            enumerator = new Enumerator(m_firewall, m_firewall.ruleNames);
        return result;
    }
    void release() override
    {
        m_firewall.released("rules");
        delete this;
    }

private:
    RecordingFirewall& m_firewall;
};

class Policy : public IFirewallPolicy {
public:
    explicit Policy(RecordingFirewall& firewall) : m_firewall(firewall) { m_firewall.created(); }

    HResult getRules(IFirewallRules*& rules) override
    {
        const HResult result = m_firewall.record("getRules");
        if (succeeded(result))
            rules = new Rules(m_firewall);
        return result;
    }
    HResult getCurrentProfileTypes(long& profiles) override
    {
        const HResult result = m_firewall.record("getCurrentProfileTypes");
        if (succeeded(result))
            profiles = m_firewall.currentProfiles;
        return result;
    }
    void release() override
    {
        m_firewall.released("policy");
        delete this;
    }

private:
    RecordingFirewall& m_firewall;
};

} // namespace

// Entries add up and are searched in the order they were made, so the first match for a call
// decides its result.
void RecordingFirewall::failOn(const QString& call, HResult result, int occurrence)
{
    m_failures.append({call, result, occurrence});
}

QString RecordingFirewall::fromWide(const std::wstring& text)
{
    // Expects one UTF-16 unit in each wide character, so a surrogate pair arrives as two.
    QString result;
    for (const wchar_t unit : text)
        result += QChar(static_cast<char16_t>(unit));
    return result;
}

HResult RecordingFirewall::record(const QString& call)
{
    return recordEntry(call, call);
}

HResult RecordingFirewall::record(const QString& call, const QString& argument)
{
    return recordEntry(call, call + '(' + argument + ')');
}

HResult RecordingFirewall::recordEntry(const QString& call, const QString& entry)
{
    // The call is logged and counted before any failure is looked up, so failed attempts count as
    // well. Counting goes by the bare call name, whatever the argument: with failOn("add", r, 4)
    // three adds succeed and the fourth returns r.
    calls.append(entry);
    const int count = ++m_counts[call];
    for (const Failure& failure : qAsConst(m_failures)) {
        if (failure.call == call && (failure.occurrence == 0 || failure.occurrence == count))
            return failure.result;
    }
    return kSOk;
}

void RecordingFirewall::released(const QString& what)
{
    // Bypasses record(), so a release can be neither counted as an occurrence nor made to fail.
    calls.append("release " + what);
    --m_liveObjects;
}

HResult RecordingFirewall::initialize()
{
    const HResult result = record("initialize");
    // Any success code counts, kSFalse included, and then needs its own uninitialize().
    if (succeeded(result))
        ++m_initialisations;
    return result;
}

void RecordingFirewall::uninitialize()
{
    record("uninitialize");
    // Once the count has dropped below zero the flag stays false, even if a later initialize()
    // brings the count back to 0.
    if (--m_initialisations < 0)
        m_balanced = false;
}

HResult RecordingFirewall::createPolicy(IFirewallPolicy*& policy)
{
    const HResult result = record("createPolicy");
    if (succeeded(result))
        policy = new Policy(*this);
    return result;
}

HResult RecordingFirewall::createRule(IFirewallRule*& rule)
{
    const HResult result = record("createRule");
    if (succeeded(result))
        rule = new Rule(*this);
    return result;
}
