#pragma once

#include <QVariant>

#include <optional>

namespace Common::Communication {

// One command request of a device layer. The device engine works with the
// integer form DevCommandInfo<>; each device instantiates it over its own
// command-id enumeration and converts to the integer form when queueing.
template <typename CommandId = int>
class DevCommandInfo
{
public:
    DevCommandInfo() = default;
    DevCommandInfo(CommandId commandId, const QVariant& argument = QVariant(),
                   std::optional<int> timeout = std::nullopt,
                   std::optional<int> retries = std::nullopt)
        : m_commandId(commandId), m_argument(argument), m_timeout(timeout), m_retries(retries)
    {
    }

    CommandId commandId() const { return m_commandId; }
    const QVariant& argument() const { return m_argument; }
    std::optional<int> timeout() const { return m_timeout; }
    std::optional<int> retries() const { return m_retries; }

private:
    CommandId m_commandId{};
    QVariant m_argument;
    std::optional<int> m_timeout;
    std::optional<int> m_retries;
};

} // namespace Common::Communication
