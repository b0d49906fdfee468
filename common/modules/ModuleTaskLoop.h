#pragma once

#include "common/modules/OperationOutcome.h"
#include "common/modules/TemplatedOutcomeCommandRequester.h"
#include "common/modules/UdpCommand.h"

#include <QHostAddress>
#include <QList>

#include <functional>

namespace Common::Communication {

// A fixed script of module commands, sent one after another from a task
// thread. The first command that fails ends the script; nothing after it is
// sent (not even a logout).
template <typename Response, typename Command, typename FinishStatus>
class ModuleTaskLoop
{
public:
    struct ResponseInfo
    {
        Response response;
        QHostAddress sender;
    };
    using Completion = std::function<void(const ResponseInfo&)>;
    using Requester = TemplatedOutcomeCommandRequester<UdpCommand<Command>>;

    void add(const Command& command, const QHostAddress& destination,
             Completion completion = {})
    {
        m_entries.append({UdpCommand<Command>{command, destination, {}}, std::move(completion)});
    }

    int size() const { return m_entries.size(); }

    // True when every command succeeded; an empty script succeeds.
    bool run(Requester& requester) const
    {
        for (const Entry& entry : m_entries) {
            const OperationOutcome outcome = requester.requestCommand(entry.command, {}, {});
            if (!outcome.ok)
                return false;
            if (entry.completion) {
                const FinishStatus status = outcome.value.template canConvert<FinishStatus>()
                    ? outcome.value.template value<FinishStatus>()
                    : FinishStatus();
                entry.completion(ResponseInfo{status.response, status.sender});
            }
        }
        return true;
    }

private:
    struct Entry
    {
        UdpCommand<Command> command;
        Completion completion;
    };

    QList<Entry> m_entries;
};

} // namespace Common::Communication
