#pragma once

#include <functional>

namespace Common {

// A question a tab answers before a file action (is the run empty, may the
// run be replaced).
class IDataCheck
{
public:
    virtual ~IDataCheck() = default;
    virtual bool check() = 0;
};

class LambdaDataCheck : public IDataCheck
{
public:
    explicit LambdaDataCheck(std::function<bool()> check) : m_check(std::move(check)) {}
    bool check() override { return m_check ? m_check() : false; }

private:
    std::function<bool()> m_check;
};

} // namespace Common
