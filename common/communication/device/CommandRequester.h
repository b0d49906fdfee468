#pragma once

#include "common/communication/commands/DevCommandInfo.h"
#include "common/communication/commands/ICommandRequester.h"
#include "common/communication/device/DeviceEngineComposed.h"
#include "common/communication/device/EngineOperation.h"

#include <functional>
#include <utility>

namespace Common::Communication {

// A device's typed command requests queued as command operations of its
// device engine. May be called from any thread: the engine's scheduler is
// guarded.
template <typename CommandId>
class CommandRequester : public ICommandRequester<DevCommandInfo<CommandId>, bool>
{
public:
    using Request = DevCommandInfo<CommandId>;
    // The engine's id and argument of a typed request.
    using Conversion = std::function<DevCommandInfo<>(Request&&)>;

    CommandRequester(DeviceEngineComposed* engine, Conversion conversion = byIdNumber)
        : m_engine(engine), m_conversion(std::move(conversion))
    {
    }

    // The id as its number, the argument as it is.
    static DevCommandInfo<> byIdNumber(Request&& request)
    {
        return DevCommandInfo<>(static_cast<int>(request.commandId()), request.argument());
    }

    bool requestCommand(Request request, std::optional<int> timeout,
                        std::optional<int> retries) override
    {
        return m_engine->requestOperation(
            EngineOperation::command(engineRequest(std::move(request), timeout, retries)));
    }

    // A command that waits for nothing (a stop): see EngineOperation::urgentCommand.
    bool requestUrgentCommand(Request request, std::optional<int> timeout,
                              std::optional<int> retries)
    {
        return m_engine->requestOperation(
            EngineOperation::urgentCommand(engineRequest(std::move(request), timeout, retries)));
    }

private:
    DevCommandInfo<> engineRequest(Request&& request, std::optional<int> timeout,
                                   std::optional<int> retries) const
    {
        const DevCommandInfo<> converted = m_conversion(std::move(request));
        return DevCommandInfo<>(converted.commandId(), converted.argument(), timeout, retries);
    }

    DeviceEngineComposed* m_engine;
    Conversion m_conversion;
};

} // namespace Common::Communication
