#pragma once

#include <functional>

namespace Common {

// Something that saves its data to a CSV file the user chooses.
class ICsvSavable
{
public:
    virtual ~ICsvSavable() = default;
    virtual bool save() = 0;
};

class LambdaCsvSaver : public ICsvSavable
{
public:
    explicit LambdaCsvSaver(std::function<bool()> save = {}) : m_save(std::move(save)) {}
    bool save() override { return m_save ? m_save() : false; }

private:
    std::function<bool()> m_save;
};

} // namespace Common
