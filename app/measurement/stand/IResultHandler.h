#pragma once

namespace Ryn::Communication::Stand {
struct StandResult;
}

namespace Ryn::Stand {

// Takes each result the stand reports; peak for the result that ends a test.
class IResultHandler
{
public:
    virtual ~IResultHandler() = default;
    virtual void handle(const Ryn::Communication::Stand::StandResult& result, bool peak) = 0;
    // Acquisition went on or off: refused results are told now.
    virtual void acquisitionSwitched() = 0;
};

} // namespace Ryn::Stand
