#pragma once

namespace Ryn::Stand {

struct RecalculationStatus;

class IResultRecalculationStatusHandler
{
public:
    virtual ~IResultRecalculationStatusHandler() = default;
    // leftOut results were refused for the problems of status, the first.
    virtual void handle(const RecalculationStatus& status, int leftOut) = 0;
};

} // namespace Ryn::Stand
