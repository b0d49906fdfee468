/*
 * Implements the firewall interfaces on top of the Windows Firewall COM objects. WindowsFirewall
 * starts COM and creates the policy and new rules; the policy leads to the rule collection, and
 * that to an enumerator which yields rules. Each COM pointer obtained on the way is put in a
 * heap-allocated wrapper that owns one reference until release(). Texts cross over as temporary
 * BSTRs, and COM result codes are mostly passed through unchanged. initialize() has to come before
 * the create calls, and all wrappers have to be released before uninitialize().
 */
#include "tools/portkeeper/WindowsFirewall.h"

#include "tools/portkeeper/IFirewallPolicy.h"
#include "tools/portkeeper/IFirewallRule.h"
#include "tools/portkeeper/IFirewallRuleEnumerator.h"
#include "tools/portkeeper/IFirewallRules.h"

#include <netfw.h>
#include <objbase.h>
#include <oleauto.h>

namespace Portkeeper {

namespace {

// A BSTR made for one call and freed after it.
class CallText {
public:
    // The length is passed explicitly, so the copy does not depend on a terminator and keeps
    // embedded null characters.
    explicit CallText(const std::wstring& text)
        : m_text(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())))
    {
    }
    ~CallText() { SysFreeString(m_text); }
    // A copy would hold the same BSTR and free it a second time.
    CallText(const CallText&) = delete;
    CallText& operator=(const CallText&) = delete;

    BSTR get() const { return m_text; }

private:
    BSTR m_text;
};

// Runs one COM setter with a temporary BSTR, which lives until the setter has returned. An empty
// text still yields a non-null BSTR of length zero, so null here means that the allocation failed.
template <typename Setter>
HResult putText(const std::wstring& text, Setter setter)
{
    const CallText bstr(text);
    if (!bstr.get())
        return E_OUTOFMEMORY;
    return setter(bstr.get());
}

// Holds one COM interface pointer and gives it back with the wrapper.
template <typename Interface, typename Com>
class ComWrapper : public Interface {
public:
    // Takes over the reference the caller received and adds none, so the single Release() in
    // release() balances it.
    explicit ComWrapper(Com* com) : m_com(com) {}

    Com* com() const { return m_com; }
    // Ends the wrapper's life as well as its reference. The wrapper must have been made with new,
    // and nothing may use it afterwards.
    void release() override
    {
        m_com->Release();
        delete this;
    }

protected:
    Com* const m_com;
};

class ComRule : public ComWrapper<IFirewallRule, INetFwRule> {
public:
    using ComWrapper::ComWrapper;

    HResult putName(const std::wstring& name) override
    {
        return putText(name, [this](BSTR text) { return m_com->put_Name(text); });
    }
    // A null BSTR stands for an empty text, so it is read as one. On failure the caller's name is
    // left as it was; SysFreeString accepts null, so it can run on every path.
    HResult getName(std::wstring& name) const override
    {
        BSTR text = nullptr;
        const HRESULT result = m_com->get_Name(&text);
        if (SUCCEEDED(result))
            name.assign(text ? text : L"", text ? SysStringLen(text) : 0);
        SysFreeString(text);
        return result;
    }
    HResult putDescription(const std::wstring& description) override
    {
        return putText(description, [this](BSTR text) { return m_com->put_Description(text); });
    }
    HResult putApplicationName(const std::wstring& applicationPath) override
    {
        return putText(applicationPath,
                       [this](BSTR text) { return m_com->put_ApplicationName(text); });
    }
    HResult putProtocol(long protocol) override { return m_com->put_Protocol(protocol); }
    HResult putLocalPorts(const std::wstring& ports) override
    {
        return putText(ports, [this](BSTR text) { return m_com->put_LocalPorts(text); });
    }
    HResult putRemotePorts(const std::wstring& ports) override
    {
        return putText(ports, [this](BSTR text) { return m_com->put_RemotePorts(text); });
    }
    HResult putDirection(RuleDirection direction) override
    {
        // The cast works because RuleDirection uses the numbers of NET_FW_RULE_DIRECTION: 1 for in
        // and 2 for out.
        return m_com->put_Direction(static_cast<NET_FW_RULE_DIRECTION>(direction));
    }
    HResult putGrouping(const std::wstring& grouping) override
    {
        return putText(grouping, [this](BSTR text) { return m_com->put_Grouping(text); });
    }
    HResult putProfiles(long profiles) override { return m_com->put_Profiles(profiles); }
    HResult putAction(long action) override
    {
        return m_com->put_Action(static_cast<NET_FW_ACTION>(action));
    }
    HResult putEnabled(short enabled) override { return m_com->put_Enabled(enabled); }
};

class ComRuleEnumerator : public ComWrapper<IFirewallRuleEnumerator, IEnumVARIANT> {
public:
    using ComWrapper::ComWrapper;

    // Each step runs only while the result is still S_OK: fetch one element, convert it to an
    // IDispatch pointer, then ask that for INetFwRule. The rule is assigned only when all of them
    // succeed; otherwise the caller's pointer stays untouched.
    HResult next(IFirewallRule*& rule) override
    {
        VARIANT element;
        VariantInit(&element);
        ULONG fetched = 0;
        HRESULT result = m_com->Next(1, &element, &fetched);
        // Success without an element is turned into the end-of-list result, so the empty variant
        // is not taken for a rule.
        if (result == S_OK && fetched == 0)
            result = S_FALSE;
        if (result == S_OK)
            result = VariantChangeType(&element, &element, 0, VT_DISPATCH);
        if (result == S_OK && !V_DISPATCH(&element))
            result = E_POINTER;
        if (result == S_OK) {
            INetFwRule* comRule = nullptr;
            result = V_DISPATCH(&element)->QueryInterface(__uuidof(INetFwRule),
                                                         reinterpret_cast<void**>(&comRule));
            if (SUCCEEDED(result))
                rule = new ComRule(comRule);
        }
        // Drops the element's own reference on every path. The new ComRule keeps the separate one
        // that QueryInterface added.
        VariantClear(&element);
        return result;
    }
};

class ComRules : public ComWrapper<IFirewallRules, INetFwRules> {
public:
    using ComWrapper::ComWrapper;

    HResult add(IFirewallRule& rule) override
    {
        // Only a ComRule carries the COM pointer that Add needs, so a rule from another back-end
        // is refused. The caller still owns the wrapper and releases it.
        const auto* ours = dynamic_cast<const ComRule*>(&rule);
        if (!ours)
            return E_INVALIDARG;
        return m_com->Add(ours->com());
    }
    HResult remove(const std::wstring& ruleName) override
    {
        return putText(ruleName, [this](BSTR text) { return m_com->Remove(text); });
    }
    HResult enumerate(IFirewallRuleEnumerator*& enumerator) override
    {
        IUnknown* unknown = nullptr;
        HRESULT result = m_com->get__NewEnum(&unknown);
        if (FAILED(result) || !unknown)
            return FAILED(result) ? result : E_POINTER;
        IEnumVARIANT* variants = nullptr;
        result = unknown->QueryInterface(__uuidof(IEnumVARIANT),
                                         reinterpret_cast<void**>(&variants));
        // QueryInterface has added a reference of its own for the enumerator, so this one is given
        // back whether or not the query succeeded.
        unknown->Release();
        if (SUCCEEDED(result))
            enumerator = new ComRuleEnumerator(variants);
        return result;
    }
};

class ComPolicy : public ComWrapper<IFirewallPolicy, INetFwPolicy2> {
public:
    using ComWrapper::ComWrapper;

    HResult getRules(IFirewallRules*& rules) override
    {
        INetFwRules* comRules = nullptr;
        const HRESULT result = m_com->get_Rules(&comRules);
        // Success with a null pointer creates no wrapper, and the caller's null pointer then makes
        // checked() report kEPointer.
        if (SUCCEEDED(result) && comRules)
            rules = new ComRules(comRules);
        return result;
    }
    HResult getCurrentProfileTypes(long& profiles) override
    {
        return m_com->get_CurrentProfileTypes(&profiles);
    }
};

} // namespace

// Gives RPC_E_CHANGED_MODE on a thread that already runs COM multithreaded; rulesOperation carries
// on in that case but does not call uninitialize().
HResult WindowsFirewall::initialize()
{
    return CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
}

void WindowsFirewall::uninitialize()
{
    CoUninitialize();
}

HResult WindowsFirewall::createPolicy(IFirewallPolicy*& policy)
{
    INetFwPolicy2* comPolicy = nullptr;
    const HRESULT result = CoCreateInstance(__uuidof(NetFwPolicy2), nullptr, CLSCTX_INPROC_SERVER,
                                            __uuidof(INetFwPolicy2),
                                            reinterpret_cast<void**>(&comPolicy));
    if (SUCCEEDED(result) && comPolicy)
        policy = new ComPolicy(comPolicy);
    return result;
}

// The new rule belongs to no collection yet; it takes effect only once ComRules::add has passed it
// to the firewall.
HResult WindowsFirewall::createRule(IFirewallRule*& rule)
{
    INetFwRule* comRule = nullptr;
    const HRESULT result = CoCreateInstance(__uuidof(NetFwRule), nullptr, CLSCTX_INPROC_SERVER,
                                            __uuidof(INetFwRule), reinterpret_cast<void**>(&comRule));
    if (SUCCEEDED(result) && comRule)
        rule = new ComRule(comRule);
    return result;
}

} // namespace Portkeeper
