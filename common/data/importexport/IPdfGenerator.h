#pragma once

#include <functional>

namespace Common {

// Something that prints its data as a PDF report; true when it did.
class IPdfGenerator
{
public:
    virtual ~IPdfGenerator() = default;
    virtual bool generate() = 0;
};

// A report function as a generator; without one there is no report.
class LambdaPdfGenerator : public IPdfGenerator
{
public:
    explicit LambdaPdfGenerator(std::function<bool()> generate = {}) : m_generate(std::move(generate)) {}
    bool generate() override { return m_generate ? m_generate() : false; }

private:
    std::function<bool()> m_generate;
};

} // namespace Common
