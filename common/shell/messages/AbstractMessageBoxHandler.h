#pragma once

namespace Common {

struct MessageBoxRequest;

class AbstractMessageBoxHandler
{
public:
    virtual ~AbstractMessageBoxHandler() = default;
    // Shows the box and returns when it is closed.
    virtual bool show(const MessageBoxRequest& request) = 0;
    // Asks a yes/no question; true for Yes, any other way of closing is No.
    virtual bool ask(const MessageBoxRequest& request) = 0;
};

} // namespace Common
