#pragma once

namespace Common {

struct MessageBoxRequest;

// Asks for a box without showing it inside the caller: the box opens later
// from the event loop.
class IMessageBoxQueue
{
public:
    virtual ~IMessageBoxQueue() = default;
    virtual void enqueue(const MessageBoxRequest& request) = 0;
};

} // namespace Common
