#pragma once

#include "app/measurement/stand/IResultRecalculationStatusHandler.h"

namespace Common {
class IMessageBoxQueue;
}

namespace Ryn::Stand {

// Queues one plain-text warning for the problems of refused results, in code
// order, and how many were left out; an acquisition that is off says nothing.
class ResultRecalculationStatusHandler : public IResultRecalculationStatusHandler
{
public:
    explicit ResultRecalculationStatusHandler(Common::IMessageBoxQueue& queue);

    void handle(const RecalculationStatus& status, int leftOut) override;

private:
    Common::IMessageBoxQueue& m_queue;
};

} // namespace Ryn::Stand
