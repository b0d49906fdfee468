#pragma once

#include <QStringList>

namespace Common::CSV {

class IHeaderHandler
{
public:
    virtual ~IHeaderHandler() = default;
    // The cells of a header line, the "#" removed.
    virtual void handleHeader(const QStringList& cells) = 0;
};

// For files whose header is of no interest.
class NoOpHeaderHandler : public IHeaderHandler
{
public:
    void handleHeader(const QStringList&) override {}
};

} // namespace Common::CSV
