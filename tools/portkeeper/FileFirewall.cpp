/*
 * Keeps firewall rules in a text file and offers them through the policy, rules, rule and
 * enumerator interfaces. Creating a policy reads the file into a Store, which the policy shares
 * with the rules objects it hands out. Adding and removing go through Store::change(), which
 * locks, reads the file again, edits a copy and replaces the file. Rule objects and enumerators
 * hold copies of their own and do not follow later changes. These objects are handed out as raw
 * pointers and delete themselves in release().
 */
#include "tools/portkeeper/FileFirewall.h"

#include "tools/portkeeper/IFirewallPolicy.h"
#include "tools/portkeeper/IFirewallRule.h"
#include "tools/portkeeper/IFirewallRuleEnumerator.h"
#include "tools/portkeeper/IFirewallRules.h"
#include "tools/portkeeper/UnicodeText.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace Portkeeper {

namespace {

const std::string kProfilesKey = "CurrentProfileTypes";
const std::string kRuleKey = "Rule";
// Counts the fields after the keyword, so a complete rule line splits into 12 parts.
constexpr std::size_t kRuleFields = 11;
// A new rule object before its setters run: any protocol, inbound, every profile, disabled.
constexpr long kAnyProtocol = 256;
constexpr long kAllProfiles = 0x7FFFFFFF;

// parseRule() fills this by position, so the order of the members matters. A new member also needs
// a place in save() and parseRule() and a higher kRuleFields.
struct RuleRecord {
    std::wstring name;
    std::wstring description;
    std::wstring applicationName;
    long protocol = kAnyProtocol;
    std::wstring localPorts;
    std::wstring remotePorts;
    long direction = static_cast<long>(RuleDirection::Inbound);
    std::wstring grouping;
    long profiles = kAllProfiles;
    long action = kActionAllow;
    long enabled = 0;
};

// Keeps a rule on one line and its fields apart: a tab inside a name is written as a backslash and
// a t. Working on single bytes is fine, because the bytes of a multi-byte UTF-8 character are all
// 0x80 or above and match none of the cases.
std::string escaped(const std::wstring& text)
{
    std::string out;
    for (const char c : unicodeStringToUtf8(text)) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    return out;
}

// Undoes escaped(). A lone backslash at the end, an unknown escape or bytes that are not UTF-8
// give nullopt, which makes the whole rule line invalid.
std::optional<std::wstring> unescaped(const std::string& field)
{
    std::string raw;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            raw += field[i];
            continue;
        }
        // Steps on to the letter after the backslash; the loop's own increment then passes it.
        if (++i == field.size())
            return std::nullopt;
        switch (field[i]) {
        case '\\': raw += '\\'; break;
        case 't': raw += '\t'; break;
        case 'n': raw += '\n'; break;
        case 'r': raw += '\r'; break;
        default: return std::nullopt;
        }
    }
    return s_stringToUnicodeString(raw);
}

// The whole field has to be a decimal number: "17" and "-1" pass, "17x" and an empty field do not.
// The sign is needed, as an enabled rule may be stored as -1.
std::optional<long> number(const std::string& field)
{
    if (field.empty())
        return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(field.c_str(), &end, 10);
    if (*end != '\0')
        return std::nullopt;
    return value;
}

// Empty fields are kept, so "a", two tabs and "b" give three parts. The result has at least one
// element even for an empty line, so callers may read fields[0].
std::vector<std::string> splitAtTabs(const std::string& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // Without a further tab the length comes out far too large, and substr() cuts it to the
        // rest of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::optional<RuleRecord> parseRule(const std::vector<std::string>& fields)
{
    if (fields.size() != kRuleFields + 1)
        return std::nullopt;
    const auto name = unescaped(fields[1]);
    const auto description = unescaped(fields[2]);
    const auto application = unescaped(fields[3]);
    const auto protocol = number(fields[4]);
    const auto localPorts = unescaped(fields[5]);
    const auto remotePorts = unescaped(fields[6]);
    const auto direction = number(fields[7]);
    const auto grouping = unescaped(fields[8]);
    const auto profiles = number(fields[9]);
    const auto action = number(fields[10]);
    const auto enabled = number(fields[11]);
    if (!name || !description || !application || !protocol || !localPorts || !remotePorts
        || !direction || !grouping || !profiles || !action || !enabled)
        return std::nullopt;
    return RuleRecord{*name,       *description, *application, *protocol,
                      *localPorts, *remotePorts, *direction,   *grouping,
                      *profiles,   *action,      *enabled};
}

// Several runs of the tool may change the file at once: each read-change-write holds an
// exclusive lock on a neighbour lock file (the rules file itself is replaced by a rename,
// so a lock on it would not outlive the first write), and readers hold a shared one.
class RulesFileLock {
public:
    // Waits until the lock is free, unless the operation says otherwise. Failure is not thrown but
    // shows in held(), and each caller decides whether it can go on without the lock.
    RulesFileLock(const std::string& rulesPath, int operation)
    {
        const std::string lockPath = rulesPath + ".lock";
        // Nothing here deletes the lock file. If a run did, a second one could hold a lock on the
        // deleted file while a third locked a new one, and both would write.
        m_fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            return;
        int result;
        do {
            // A signal can interrupt the wait; that is no failure, so the call is repeated.
            result = ::flock(m_fd, operation);
        } while (result != 0 && errno == EINTR);
        if (result != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~RulesFileLock()
    {
        // Closing the descriptor also gives up the lock.
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time and end the lock early.
    RulesFileLock(const RulesFileLock&) = delete;
    RulesFileLock& operator=(const RulesFileLock&) = delete;

    bool held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// write() may take only part of the data, so the loop goes on from where it stopped. A result of 0
// counts as failure, since repeating it might never end.
bool writeWhole(int fd, const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t chunk = ::write(fd, text.data() + written, text.size() - written);
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk <= 0)
            return false;
        written += static_cast<std::size_t>(chunk);
    }
    return true;
}

// The mode a new rules file gets, or the one the file it replaces had.
mode_t rulesFileMode(const std::string& path)
{
    // mkstemp() creates files only their owner can use, so save() has to set the mode itself or
    // each change would narrow the access to the file.
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    // The mask can only be read by setting it, hence the 0 that is put back at once. A mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The firewall's state as one policy sees it.
struct Store {
    std::string path;
    long currentProfiles = FileFirewall::kDefaultProfileTypes;
    std::vector<RuleRecord> rules;

    // Reads the file under a shared lock; without a lock file (a folder that cannot be
    // written) the read is still whole, since writers replace the file in one rename.
    HResult load()
    {
        const RulesFileLock lock(path, LOCK_SH);
        return loadUnlocked();
    }

    // Applies a change to the file as it is now, not as this run read it earlier, so no
    // other run's rules are lost; a change that finds nothing to do writes nothing. The
    // state is left as the file holds it afterwards.
    HResult change(const std::function<bool(std::vector<RuleRecord>&)>& apply)
    {
        std::error_code error;
        const fs::path target(path);
        // A bare file name has no parent, and the current folder needs no creating. An error from
        // the creation is not looked at here: without the folder the lock file cannot be opened,
        // and that is reported.
        if (target.has_parent_path())
            fs::create_directories(target.parent_path(), error);
        // Comes after the folders are made, because the lock file lies beside the rules file. It
        // is held until the function returns, past the rename in save().
        const RulesFileLock lock(path, LOCK_EX);
        if (!lock.held())
            return kEAccessDenied;
        HResult result = loadUnlocked();
        if (failed(result))
            return result;
        // The change works on a copy, so the rules stay as loaded if it reports nothing to do.
        std::vector<RuleRecord> changed = rules;
        if (!apply(changed))
            return kSOk;
        // save() writes the member, so the new list has to be in place first. The old one then
        // sits in the copy, and a second swap brings it back if saving fails.
        std::swap(rules, changed);
        result = save();
        if (failed(result))
            std::swap(rules, changed);
        return result;
    }

private:
    HResult loadUnlocked()
    {
        // Resets what an earlier load left, so a missing file or one without a profile line gives
        // the default again.
        currentProfiles = FileFirewall::kDefaultProfileTypes;
        rules.clear();
        std::error_code error;
        const fs::file_status status = fs::status(path, error);
        // No file yet means a firewall without rules, not a failure. This is tested before the
        // error code, which a missing file may set as well.
        if (status.type() == fs::file_type::not_found)
            return kSOk;
        // Catches a folder in the file's place, since opening one for reading can succeed on
        // Linux.
        if (error || status.type() != fs::file_type::regular)
            return kEAccessDenied;
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return kEAccessDenied;

        std::string line;
        while (std::getline(in, line)) {
            // Lets files with Windows line ends load. No data is lost, as a carriage return inside
            // a field is stored as an escape.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Such lines are not remembered, so the next save drops them.
            if (line.empty() || line[0] == '#')
                continue;
            const std::vector<std::string> fields = splitAtTabs(line);
            // A profile line with a wrong number of fields or no valid number fails this test, is
            // no rule either, and ends as invalid data. If there are several good ones, the last
            // counts.
            if (fields[0] == kProfilesKey && fields.size() == 2 && number(fields[1])) {
                currentProfiles = *number(fields[1]);
            } else if (fields[0] == kRuleKey) {
                // One bad line fails the whole load. Skipping it instead would let the next save
                // delete it from the file.
                std::optional<RuleRecord> rule = parseRule(fields);
                if (!rule)
                    return kEInvalidData;
                rules.push_back(std::move(*rule));
            } else {
                return kEInvalidData;
            }
        }
        // getline() stops at the end of the file as well as on a read error; only bad() tells them
        // apart.
        return in.bad() ? kEAccessDenied : kSOk;
    }

    // Written to a temporary neighbour of its own, synced and renamed, so a failed write
    // (a full disk) leaves the old file whole and no temporary behind.
    HResult save() const
    {
        // The text is complete in memory before any file is created.
        std::ostringstream text;
        text << "# portkeeper firewall rules\n"
             << kProfilesKey << '\t' << currentProfiles << '\n';
        for (const RuleRecord& rule : rules) {
            text << kRuleKey << '\t' << escaped(rule.name) << '\t' << escaped(rule.description)
                 << '\t' << escaped(rule.applicationName) << '\t' << rule.protocol << '\t'
                 << escaped(rule.localPorts) << '\t' << escaped(rule.remotePorts) << '\t'
                 << rule.direction << '\t' << escaped(rule.grouping) << '\t' << rule.profiles
                 << '\t' << rule.action << '\t' << rule.enabled << '\n';
        }

        // mkstemp() replaces the six X in place with a unique ending. The file has to be in the
        // same folder, because a rename is atomic only within one file system.
        std::string temporary = path + ".XXXXXX";
        const int fd = ::mkstemp(temporary.data());
        if (fd < 0)
            return kEAccessDenied;
        // Each step runs only if the one before succeeded. The sync comes before the rename, so
        // that after a crash the rules file's name does not lead to data that never reached the
        // disk.
        const bool written = ::fchmod(fd, rulesFileMode(path)) == 0
                             && writeWhole(fd, text.str()) && ::fsync(fd) == 0;
        // Closing is checked too, because some file systems report a failed write only then.
        const bool closed = ::close(fd) == 0;
        std::error_code error;
        if (written && closed)
            fs::rename(temporary, fs::path(path), error);
        // The error is read before remove() reuses the variable, so the result of the clean-up
        // does not matter.
        if (!written || !closed || error) {
            fs::remove(temporary, error);
            return kEAccessDenied;
        }
        return kSOk;
    }
};

// A rule in memory only: setters change its record, and nothing reaches the file until
// FileRules::add() copies that record. It has to be created with new, because release() deletes
// it.
class FileRule : public IFirewallRule {
public:
    FileRule() = default;
    explicit FileRule(RuleRecord record) : m_record(std::move(record)) {}

    const RuleRecord& record() const { return m_record; }

    HResult putName(const std::wstring& name) override { return put(m_record.name, name); }
    HResult getName(std::wstring& name) const override
    {
        name = m_record.name;
        return kSOk;
    }
    HResult putDescription(const std::wstring& text) override
    {
        return put(m_record.description, text);
    }
    HResult putApplicationName(const std::wstring& path) override
    {
        return put(m_record.applicationName, path);
    }
    HResult putProtocol(long protocol) override { return put(m_record.protocol, protocol); }
    HResult putLocalPorts(const std::wstring& ports) override
    {
        return put(m_record.localPorts, ports);
    }
    HResult putRemotePorts(const std::wstring& ports) override
    {
        return put(m_record.remotePorts, ports);
    }
    HResult putDirection(RuleDirection direction) override
    {
        return put(m_record.direction, static_cast<long>(direction));
    }
    HResult putGrouping(const std::wstring& grouping) override
    {
        return put(m_record.grouping, grouping);
    }
    HResult putProfiles(long profiles) override { return put(m_record.profiles, profiles); }
    HResult putAction(long action) override { return put(m_record.action, action); }
    HResult putEnabled(short enabled) override
    {
        return put(m_record.enabled, static_cast<long>(enabled));
    }
    void release() override { delete this; }

private:
    // Both parameters must have the same type for T to be deduced, which is why the direction and
    // the enabled flag are cast to long by their setters.
    template <typename T>
    static HResult put(T& field, const T& value)
    {
        field = value;
        return kSOk;
    }

    RuleRecord m_record;
};

// Walks over a list of its own, so rules may be added or removed during the walk without upsetting
// it.
class FileRuleEnumerator : public IFirewallRuleEnumerator {
public:
    explicit FileRuleEnumerator(std::vector<RuleRecord> rules) : m_rules(std::move(rules)) {}

    HResult next(IFirewallRule*& rule) override
    {
        // At the end the caller's pointer is left as it was, so the result has to be checked
        // before the pointer is used.
        if (m_next == m_rules.size())
            return kSFalse;
        // Each call makes a new object, which the caller has to release.
        rule = new FileRule(m_rules[m_next++]);
        return kSOk;
    }
    void release() override { delete this; }

private:
    std::vector<RuleRecord> m_rules;
    std::size_t m_next = 0;
};

class FileRules : public IFirewallRules {
public:
    explicit FileRules(std::shared_ptr<Store> store) : m_store(std::move(store)) {}

    HResult add(IFirewallRule& rule) override
    {
        // The interface has no getters for most fields, so only this file's own rule type can be
        // stored; another implementation is refused.
        const auto* ours = dynamic_cast<const FileRule*>(&rule);
        if (!ours)
            return kEInvalidArg;
        const RuleRecord& added = ours->record();
        return m_store->change([&](std::vector<RuleRecord>& rules) {
            // No look at existing names: adding the same rule twice stores it twice.
            rules.push_back(added);
            return true;
        });
    }

    HResult remove(const std::wstring& ruleName) override
    {
        return m_store->change([&](std::vector<RuleRecord>& rules) {
            // Takes out only the first rule with that name, so duplicates need one call each. If
            // there is none, the file is not written and the call still succeeds.
            const auto found = std::find_if(rules.begin(), rules.end(),
                                            [&](const RuleRecord& rule) {
                                                return rule.name == ruleName;
                                            });
            if (found == rules.end())
                return false;
            rules.erase(found);
            return true;
        });
    }

    // The rules as the file holds them now, with what other runs changed meanwhile.
    HResult enumerate(IFirewallRuleEnumerator*& enumerator) override
    {
        const HResult result = m_store->load();
        if (failed(result))
            return result;
        // The enumerator gets a copy of the list, since the next load or change replaces the one
        // in the shared store.
        enumerator = new FileRuleEnumerator(m_store->rules);
        return kSOk;
    }

    void release() override { delete this; }

private:
    std::shared_ptr<Store> m_store;
};

// The policy and its rules objects each hold a share of the store, so rules stay usable after the
// policy is released.
class FilePolicy : public IFirewallPolicy {
public:
    explicit FilePolicy(std::shared_ptr<Store> store) : m_store(std::move(store)) {}

    HResult getRules(IFirewallRules*& rules) override
    {
        rules = new FileRules(m_store);
        return kSOk;
    }
    HResult getCurrentProfileTypes(long& profiles) override
    {
        // The value from the latest load or change, which may have come through a rules object;
        // the file is not read again here.
        profiles = m_store->currentProfiles;
        return kSOk;
    }
    void release() override { delete this; }

private:
    std::shared_ptr<Store> m_store;
};

// HOME goes first, then the user database, then the current folder. A HOME that is set but empty
// counts as not set.
std::string homeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir)
        return user->pw_dir;
    return ".";
}

} // namespace

FileFirewall::FileFirewall(std::string path)
    : m_path(std::move(path))
{
}

// The program's own variable names the file itself, whereas XDG_STATE_HOME names only the folder
// above "portkeeper". With neither set and HOME=/h the result is
// /h/.local/state/portkeeper/firewall-rules.txt.
std::string FileFirewall::rulesFilePath()
{
    if (const char* path = std::getenv(kPathVariable); path && *path)
        return path;
    fs::path state;
    if (const char* xdgState = std::getenv("XDG_STATE_HOME"); xdgState && *xdgState)
        state = xdgState;
    else
        state = fs::path(homeFolder()) / ".local" / "state";
    return (state / "portkeeper" / "firewall-rules.txt").string();
}

HResult FileFirewall::initialize()
{
    // There is nothing to set up, as the file is opened anew for each read and write.
    return kSOk;
}

void FileFirewall::uninitialize()
{
}

HResult FileFirewall::createPolicy(IFirewallPolicy*& policy)
{
    auto store = std::make_shared<Store>();
    store->path = m_path;
    // Loading already here makes an unreadable or damaged file fail when the policy is created.
    // The caller's pointer is then left untouched.
    const HResult result = store->load();
    if (failed(result))
        return result;
    policy = new FilePolicy(std::move(store));
    return kSOk;
}

HResult FileFirewall::createRule(IFirewallRule*& rule)
{
    // Starts with the defaults of RuleRecord, among them disabled, so a caller has to enable the
    // rule explicitly.
    rule = new FileRule();
    return kSOk;
}

} // namespace Portkeeper
