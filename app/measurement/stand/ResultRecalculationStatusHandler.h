#pragma once

#include "app/measurement/stand/IResultRecalculationStatusHandler.h"

namespace Common {
class IMessageBoxQueue;
}

namespace Ryn::Stand {

// Queues one plain-text warning per problem of a refused result, in code
// order; an acquisition that is off says nothing.
class ResultRecalculationStatusHandler : public IResultRecalculationStatusHandler
{
public:
    explicit ResultRecalculationStatusHandler(Common::IMessageBoxQueue& queue);

    void handle(const RecalculationStatus& status) override;

private:
    Common::IMessageBoxQueue& m_queue;
};

} // namespace Ryn::Stand
