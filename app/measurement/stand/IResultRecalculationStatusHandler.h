#pragma once

namespace Ryn::Stand {

struct RecalculationStatus;

class IResultRecalculationStatusHandler
{
public:
    virtual ~IResultRecalculationStatusHandler() = default;
    virtual void handle(const RecalculationStatus& status) = 0;
};

} // namespace Ryn::Stand
