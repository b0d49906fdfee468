#pragma once

#include <functional>

namespace Common {

// Something a tab does in answer to a check (show a message).
class IDataAction
{
public:
    virtual ~IDataAction() = default;
    virtual void run() = 0;
};

class LambdaDataAction : public IDataAction
{
public:
    explicit LambdaDataAction(std::function<void()> action) : m_action(std::move(action)) {}
    void run() override
    {
        if (m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
};

} // namespace Common
