#pragma once

#include "common/shell/context/IProgramOpts.h"

namespace Ryn {

// The application's choices for the shared parts: the search's baud rates
// and the devices' keep-alive echo.
class ProgramOpts : public Common::IProgramOpts
{
public:
    QVector<int> baudRates() const override;
    bool echoCheckEnabled() const override;
};

} // namespace Ryn
