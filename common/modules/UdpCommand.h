#pragma once

#include <QHostAddress>
#include <QVariant>

#include <functional>

namespace Common::Communication {

// A module command, where it goes, and what a task loop does with the parsed
// reply once the command succeeded (may be empty).
template <typename Command>
struct UdpCommand
{
    using Completion = std::function<void(const QVariant& response, const QHostAddress& sender)>;

    Command command;
    QHostAddress destination;
    Completion completion;
};

} // namespace Common::Communication
