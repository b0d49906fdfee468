#pragma once

#include <functional>

namespace Common {

// Something that loads its data from a CSV file the user chooses.
class ICsvLoadable
{
public:
    virtual ~ICsvLoadable() = default;
    virtual bool load() = 0;
};

class LambdaCsvLoader : public ICsvLoadable
{
public:
    explicit LambdaCsvLoader(std::function<bool()> load = {}) : m_load(std::move(load)) {}
    bool load() override { return m_load ? m_load() : false; }

private:
    std::function<bool()> m_load;
};

} // namespace Common
