#pragma once

#include "tools/portkeeper/IFirewall.h"

#include <string>

namespace Portkeeper {

// A firewall kept in a text file, for systems without the Windows Firewall. Each policy
// reads the file afresh; every change of the rule collection re-reads, changes and writes
// it back under an exclusive lock ("<file>.lock"), so parallel runs keep each other's rules.
//
// File (UTF-8, one record a line, fields separated by TAB; "\\", TAB, LF and CR inside a text
// written as "\\\\", "\\t", "\\n" and "\\r"; lines beginning with "#" are comments):
//   CurrentProfileTypes <bits>       (absent: Private)
//   Rule <name> <description> <application> <protocol> <local ports> <remote ports>
//        <direction> <grouping> <profiles> <action> <enabled>
class FileFirewall : public IFirewall {
public:
    static constexpr const char* kPathVariable = "PORTKEEPER_RULES_FILE";
    static constexpr long kDefaultProfileTypes = kProfilePrivate;

    explicit FileFirewall(std::string path);

    // The file named by PORTKEEPER_RULES_FILE, else "portkeeper/firewall-rules.txt" in the
    // user's state folder ($XDG_STATE_HOME, or ~/.local/state).
    static std::string rulesFilePath();

    HResult initialize() override;
    void uninitialize() override;
    HResult createPolicy(IFirewallPolicy*& policy) override;
    HResult createRule(IFirewallRule*& rule) override;

private:
    std::string m_path;
};

} // namespace Portkeeper
