#pragma once

#include <QVector>

namespace Common {

// What the application decides for the shared parts.
class IProgramOpts
{
public:
    virtual ~IProgramOpts() = default;
    // The baud rates the search settings may offer.
    virtual QVector<int> baudRates() const = 0;
    // The devices' keep-alive echo.
    virtual bool echoCheckEnabled() const = 0;
};

} // namespace Common
